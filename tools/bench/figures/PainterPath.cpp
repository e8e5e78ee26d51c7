#include "edition/LunkoTownModule.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathLevelGenerator.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathsLevel.h"
#include "edition/gamesmode/painterpaths/unlock/PainterPathUnlockBuilder.h"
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

using namespace painterpaths;

constexpr int LAST_LEVEL = 25;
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

/// The game's own view on the stage, with the last level loaded.
Ref<IPainterPathsView> showMap(host::HeadlessHost& host, Injector& injector, IGamesUnlockViewController& levelMenu)
{
    const Ref<IPainterPathsView> view = injector.get<IPainterPathsView>();
    runtime().stage().displayList().addChild(std::dynamic_pointer_cast<DisplayObject>(view));
    view->beginLoad(levelMenu.unlockView());
    view->stopGameOpeningVideo();
    playFrames(host, FRAMES_TO_LOAD);
    view->prepareLevelView(LAST_LEVEL);
    playFrames(host, FRAMES_TO_LOAD);
    return view;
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

    const auto levelMenu = injector.get<IPainterPathUnlockBuilder>()->buildGamesUnlockController();
    const Ref<IPainterPathsView> view = showMap(host, injector, *levelMenu);
    const auto level = std::dynamic_pointer_cast<IPainterPathsLevel>(
        make<PainterPathLevelGenerator>(injector.get<IBoardSet>())->getLevel(LAST_LEVEL - 1));
    const Ref<IFigure> figure = level->getFigures(*view->currentLevelAssets(), nullptr).front();
    const Milliseconds bareMap = frameTime(host);
    const std::size_t bareQuads = runtime().renderer().quadCount();

    Paths paths;
    while (level->hasNextConfiguration()) {
        const Ref<IPath> path =
            paths.emplace_back(level->getLevelStepNextGuideLines(*view->currentLevelAssets()).front());
        path->drawGuideLine(injector.get<ITicker>(), view, figure->display(), figure->brushAnimationName());
        while (path->figureIsSliding())
            playFrames(host, 1);
    }
    const Milliseconds painted = frameTime(host);
    const std::size_t stamps = runtime().renderer().quadCount() - bareQuads;
    report.check("a frame with " + std::to_string(stamps) + " stamps, processor", painted, "ms", 1);
    report.show("the map without them", bareMap, "ms");
}

const Figure FIGURE("painter-path", "Painter Path's last level, with every path painted", measure);

} // namespace

} // namespace lunko::tools
