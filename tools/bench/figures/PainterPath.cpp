/*
 * Compares the frame time of a loaded level map with that of the same map after a guide line has
 * been painted for each step of the level. The view is loaded first, because both the figure and
 * the guide lines are made from its current level assets. The bare map is measured before painting
 * starts, and the difference in quads gives the number of stamps.
 */
#include "edition/gamesmode/painterpaths/levels/PainterPathLevelGenerator.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathsLevel.h"
#include "edition/gamesmode/painterpaths/unlock/PainterPathUnlockBuilder.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Figure.h"
#include "tools/bench/GameBench.h"

namespace lunko::tools {

namespace {

using namespace painterpaths;

constexpr int LAST_LEVEL = 25;

/// The game's own view on the stage, with the last level loaded.
Ref<IPainterPathsView> showMap(GameBench& bench, IGamesUnlockViewController& levelMenu)
{
    const Ref<IPainterPathsView> view = bench.injector().get<IPainterPathsView>();
    runtime().stage().displayList().addChild(std::dynamic_pointer_cast<DisplayObject>(view));
    // Loading advances with the frames played, so each of the two requests is followed by its own
    // run of frames before the next step relies on it.
    view->beginLoad(levelMenu.unlockView());
    view->stopGameOpeningVideo();
    bench.playFrames(GameBench::FRAMES_TO_LOAD);
    view->prepareLevelView(LAST_LEVEL);
    bench.playFrames(GameBench::FRAMES_TO_LOAD);
    return view;
}

void measure(Report& report)
{
    GameBench bench;
    Injector& injector = bench.injector();
    const auto levelMenu = injector.get<IPainterPathUnlockBuilder>()->buildGamesUnlockController();
    const Ref<IPainterPathsView> view = showMap(bench, *levelMenu);
    // The generator counts levels from zero and the view from one: 24 here is the view's 25.
    const auto level = std::dynamic_pointer_cast<IPainterPathsLevel>(
        make<PainterPathLevelGenerator>(injector.get<IBoardSet>())->getLevel(LAST_LEVEL - 1));
    const Ref<IFigure> figure = level->getFigures(*view->currentLevelAssets(), nullptr).front();
    const Milliseconds bareMap = bench.frameTime();
    const std::size_t bareQuads = runtime().renderer().quadCount();

    // Keeps a reference to each path until the painted frames have been measured.
    Paths paths;
    while (level->hasNextConfiguration()) {
        const Ref<IPath> path =
            paths.emplace_back(level->getLevelStepNextGuideLines(*view->currentLevelAssets()).front());
        path->drawGuideLine(injector.get<ITicker>(), view, figure->display(), figure->brushAnimationName());
        // The next path starts only when the figure has stopped, so the measurement after the loop
        // has no sliding in it.
        while (path->figureIsSliding())
            bench.playFrames(1);
    }
    const Milliseconds painted = bench.frameTime();
    // With 300 quads on the bare map and 900 now, 600 are stamps.
    const std::size_t stamps = runtime().renderer().quadCount() - bareQuads;
    report.check("a frame with " + std::to_string(stamps) + " stamps, processor", painted, "ms", 1);
    report.show("the map without them", bareMap, "ms");
}

const Figure FIGURE("painter-path", "Painter Path's last level, with every path painted", measure);

} // namespace

} // namespace lunko::tools
