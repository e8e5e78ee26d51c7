#include "edition/gamesmode/painterpaths/levels/PainterPathLevelGenerator.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathsLevel.h"
#include "edition/gamesmode/painterpaths/unlock/PainterPathUnlockBuilder.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Figure.h"
#include "tools/bench/GameScreen.h"

namespace lunko::tools {

namespace {

using namespace painterpaths;

constexpr int LAST_LEVEL = 25;
constexpr int FRAMES_TO_LOAD = 30;

/// The game's own view on the stage, with the last level loaded.
Ref<IPainterPathsView> showMap(GameScreen& screen, IGamesUnlockViewController& levelMenu)
{
    const Ref<IPainterPathsView> view = screen.injector.get<IPainterPathsView>();
    runtime().stage().displayList().addChild(std::dynamic_pointer_cast<DisplayObject>(view));
    view->beginLoad(levelMenu.unlockView());
    view->stopGameOpeningVideo();
    screen.playFrames(FRAMES_TO_LOAD);
    view->prepareLevelView(LAST_LEVEL);
    screen.playFrames(FRAMES_TO_LOAD);
    return view;
}

void measure(Report& report)
{
    GameScreen screen;
    Injector& injector = screen.injector;
    const auto levelMenu = injector.get<IPainterPathUnlockBuilder>()->buildGamesUnlockController();
    const Ref<IPainterPathsView> view = showMap(screen, *levelMenu);
    const auto level = std::dynamic_pointer_cast<IPainterPathsLevel>(
        make<PainterPathLevelGenerator>(injector.get<IBoardSet>())->getLevel(LAST_LEVEL - 1));
    const Ref<IFigure> figure = level->getFigures(*view->currentLevelAssets(), nullptr).front();
    const Milliseconds bareMap = screen.frameTime();
    const std::size_t bareQuads = runtime().renderer().quadCount();

    Paths paths;
    while (level->hasNextConfiguration()) {
        const Ref<IPath> path =
            paths.emplace_back(level->getLevelStepNextGuideLines(*view->currentLevelAssets()).front());
        path->drawGuideLine(injector.get<ITicker>(), view, figure->display(), figure->brushAnimationName());
        while (path->figureIsSliding())
            screen.playFrames(1);
    }
    const Milliseconds painted = screen.frameTime();
    const std::size_t stamps = runtime().renderer().quadCount() - bareQuads;
    report.check("a frame with " + std::to_string(stamps) + " stamps, processor", painted, "ms", 1);
    report.show("the map without them", bareMap, "ms");
}

const Figure FIGURE("painter-path", "Painter Path's last level, with every path painted", measure);

} // namespace

} // namespace lunko::tools
