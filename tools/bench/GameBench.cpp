/*
 * Sets up the game's modules on a headless Android device and plays frames without a window,
 * timing them on request. The members are built in order: the storage folder gives the host its
 * path, and the host is there before the renderer starts and the modules go in.
 */
#include "tools/bench/GameBench.h"

#include "edition/LunkoTownModule.h"
#include "library/LunkoModule.h"
#include "library/settingsandservices/Settings.h"
#include "library/toy/ToyTypeModules.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/display/Renderer.h"
#include "tools/bench/Cost.h"

namespace lunko::tools {
namespace {

constexpr int ROUNDS = 100;
constexpr int FRAMES_A_ROUND = 10;

} // namespace

GameBench::GameBench() : _host({.device = {.kind = host::DeviceKind::Android, .storageDirectory = _storage.path()}})
{
    runtime().renderer().start();
    _injector.install(LunkoModule());
    _injector.install(ToyTypeBLEModule());
    _injector.install(LunkoTownModule());
    _injector.get<ISettings>()->setSelectedLanguage("en");
}

void GameBench::playFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        _host.step();
        // Every frame advances by a fixed sixtieth of a second, however long it really took.
        runtime().worldClock().advanceTime(1.0 / 60);
        runtime().renderer().flatten();
    }
}

Milliseconds GameBench::frameTime()
{
    Cost cost;
    // The result is the mean frame of the cheapest round, out of 1,000 frames played.
    for (int round = 0; round < ROUNDS; ++round)
        cost.addRound(FRAMES_A_ROUND, [&] { playFrames(FRAMES_A_ROUND); });
    return cost.processorTime();
}

} // namespace lunko::tools
