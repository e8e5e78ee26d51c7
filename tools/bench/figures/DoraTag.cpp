#include "edition/LunkoTownModule.h"
#include "edition/gamesmode/catchme/CatchMeGameView.h"
#include "edition/gamesmode/catchme/unlock/CatchMeGameUnlockBuilder.h"
#include "host/headless/HeadlessHost.h"
#include "library/LunkoModule.h"
#include "library/toy/ToyTypeModules.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Cost.h"
#include "tools/bench/Figure.h"
#include "tools/common/TemporaryFolder.h"

namespace lunko::tools {

namespace {

using namespace catchme;

constexpr int ROUNDS = 100;
constexpr int FRAMES_A_ROUND = 10;
constexpr int FRAMES_TO_LOAD = 30;

void playFrames(host::HeadlessHost& host, int count)
{
    for (int frame = 0; frame < count; ++frame) {
        host.step();
        runtime().worldClock().advanceTime(1.0 / 60);
        runtime().renderer().flatten();
    }
}

Milliseconds frameTime(host::HeadlessHost& host)
{
    Cost cost;
    for (int round = 0; round < ROUNDS; ++round)
        cost.addRound(FRAMES_A_ROUND, [&] { playFrames(host, FRAMES_A_ROUND); });
    return cost.processorTime();
}

void measure(Report& report)
{
    const TemporaryFolder storage;
    host::HeadlessHost host({.device = {.kind = host::DeviceKind::Android, .storageDirectory = storage.path()}});
    runtime().renderer().start();
    Injector injector;
    injector.install(LunkoModule());
    injector.install(ToyTypeBLEModule());
    injector.install(LunkoTownModule());
    injector.get<ISettings>()->setSelectedLanguage("en");

    const auto levelMenu = injector.get<ICatchMeGameUnlockBuilder>()->buildGamesUnlockController();
    const Ref<ICatchMeGameView> view = injector.get<ICatchMeGameView>();
    runtime().stage().displayList().addChild(std::dynamic_pointer_cast<DisplayObject>(view));
    view->beginLoad(levelMenu->unlockView());
    view->stopGameOpeningVideo();
    playFrames(host, FRAMES_TO_LOAD);
    const Milliseconds empty = frameTime(host);

    // More than a level ever shows: a figure out at every location.
    const std::vector<std::pair<const char*, const char*>> peeks{
        {"fireman", "shop"}, {"painter_sick", "park"}, {"chef", "townsquare"}, {"bag", "school"}};
    for (const auto& [figure, location] : peeks)
        view->peekFigure(figure, location);
    playFrames(host, FRAMES_TO_LOAD);
    const Milliseconds peeking = frameTime(host);
    report.check("a frame with four peeking, processor", peeking, "ms", 1);
    report.show("the view with none", empty, "ms");
}

const Figure FIGURE("dora-tag", "Dora Tag's view with a figure peeking at every location", measure);

} // namespace

} // namespace lunko::tools
