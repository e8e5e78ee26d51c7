/*
 * Measures a frame of the Dora Tag view twice, first with nobody peeking and then with a figure at
 * each of four locations. The same view serves both times, so the first number shows how much of
 * the second belongs to the view itself.
 */
#include "edition/gamesmode/catchme/CatchMeGameView.h"
#include "edition/gamesmode/catchme/unlock/CatchMeGameUnlockBuilder.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Figure.h"
#include "tools/bench/GameBench.h"

namespace lunko::tools {

namespace {

using namespace catchme;

void measure(Report& report)
{
    GameBench bench;
    const auto levelMenu = bench.injector().get<ICatchMeGameUnlockBuilder>()->buildGamesUnlockController();
    const Ref<ICatchMeGameView> view = bench.injector().get<ICatchMeGameView>();
    runtime().stage().displayList().addChild(std::dynamic_pointer_cast<DisplayObject>(view));
    // Loading starts and the opening video is stopped before any frame is played, so neither
    // timing includes the video.
    view->beginLoad(levelMenu->unlockView());
    view->stopGameOpeningVideo();
    bench.playFrames(GameBench::FRAMES_TO_LOAD);
    const Milliseconds empty = bench.frameTime();

    // More than a level ever shows: something out at every location.
    const std::pair<const char*, const char*> peeks[] = {
        {"fireman", "shop"}, {"painter_sick", "park"}, {"chef", "townsquare"}, {"bag", "school"}};
    for (const auto& [figure, location] : peeks)
        view->peekFigure(figure, location);
    // Lets the newly shown figures load before the timing starts.
    bench.playFrames(GameBench::FRAMES_TO_LOAD);
    report.check("a frame with four peeking, processor", bench.frameTime(), "ms", 1);
    report.show("the view with none", empty, "ms");
}

const Figure FIGURE("dora-tag", "Dora Tag's view with a figure peeking at every location", measure);

} // namespace

} // namespace lunko::tools
