#include "edition/gamesmode/catchme/CatchMeGameView.h"
#include "edition/gamesmode/catchme/unlock/CatchMeGameUnlockBuilder.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Figure.h"
#include "tools/bench/GameScreen.h"

namespace lunko::tools {

namespace {

using namespace catchme;

constexpr int FRAMES_TO_LOAD = 30;

void measure(Report& report)
{
    GameScreen screen;
    const auto levelMenu = screen.injector.get<ICatchMeGameUnlockBuilder>()->buildGamesUnlockController();
    const Ref<ICatchMeGameView> view = screen.injector.get<ICatchMeGameView>();
    runtime().stage().displayList().addChild(std::dynamic_pointer_cast<DisplayObject>(view));
    view->beginLoad(levelMenu->unlockView());
    view->stopGameOpeningVideo();
    screen.playFrames(FRAMES_TO_LOAD);
    const Milliseconds empty = screen.frameTime();

    // More than a level ever shows: something out at every location.
    const std::pair<const char*, const char*> peeks[] = {
        {"fireman", "shop"}, {"painter_sick", "park"}, {"chef", "townsquare"}, {"bag", "school"}};
    for (const auto& [figure, location] : peeks)
        view->peekFigure(figure, location);
    screen.playFrames(FRAMES_TO_LOAD);
    report.check("a frame with four peeking, processor", screen.frameTime(), "ms", 1);
    report.show("the view with none", empty, "ms");
}

const Figure FIGURE("dora-tag", "Dora Tag's view with a figure peeking at every location", measure);

} // namespace

} // namespace lunko::tools
