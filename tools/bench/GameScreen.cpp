/*
 * Builds a headless Android device, starts its renderer, then installs the game's modules and
 * picks English. Playing a frame steps the device, moves the world clock and flattens the display
 * list, in that order, and the timing repeats just this.
 */
#include "tools/bench/GameScreen.h"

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

GameScreen::GameScreen() : _host({.device = {.kind = host::DeviceKind::Android, .storageDirectory = _storage.path()}})
{
    runtime().renderer().start();
    injector.install(LunkoModule());
    injector.install(ToyTypeBLEModule());
    injector.install(LunkoTownModule());
    injector.get<ISettings>()->setSelectedLanguage("en");
}

void GameScreen::playFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        _host.step();
        // Animation time does not depend on the machine's speed, so every run plays the same
        // moments.
        runtime().worldClock().advanceTime(1.0 / 60);
        runtime().renderer().flatten();
    }
}

Milliseconds GameScreen::frameTime()
{
    Cost cost;
    // Ten frames share each reading of the clocks, and the least of the 100 averages is returned.
    for (int round = 0; round < ROUNDS; ++round)
        cost.addRound(FRAMES_A_ROUND, [&] { playFrames(FRAMES_A_ROUND); });
    return cost.processorTime();
}

} // namespace lunko::tools
