/*
 * Runs the guides that demonstrate on the board how a figure is placed, or attached and detached,
 * and checks where they appear, when they finish and what stopping does. One helper builds a
 * guide, connects its events, puts its view on the stage and starts it; the tests then move the
 * clock and look for armatures and bones in the scene. Two counters record finishes and stops, and
 * start again from zero with each new guide.
 */
#include "ComposedTest.h"
#include "library/modules/boardguides/AttachDetachFigureBoardGuide.h"
#include "library/modules/boardguides/PlaceFigureBoardGuide.h"
#include "library/settingsandservices/Settings.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "support/ErrorOf.h"
#include "tools/drive/Scene.h"

#include <gmock/gmock.h>

#include <set>

namespace lunko::testing {
namespace {

namespace scene = tools::scene;

class BoardGuidesTest : public ComposedTest {
protected:
    BoardGuidesTest() : ComposedTest({.size = {2048, 1154}}) { injector.get<ISettings>()->setSelectedLanguage("en"); }

    /// Replaces any earlier guide.
    template <class Guide = IPlaceFigureBoardGuideViewController>
    void start(std::vector<std::string> figures, Ref<Sound> narration = nullptr)
    {
        // The earlier guide is destroyed before the counters are cleared, so that it cannot add to
        // the counts of the new one.
        if (guide)
            guide->destroy();
        guide = injector.get<Guide>();
        finishes = stops = 0;
        guide->boardGuideFinishedEvent().set({this, [this] { ++finishes; }});
        guide->boardGuideStoppedEvent().set({this, [this] { ++stops; }});
        // The figures have to be configured and the view added before the guide is started.
        guide->configureAvailableFiguresForGuide(std::move(figures));
        runtime().stage().displayList().addChild(guide->view());
        guide->startBoardGuide(std::move(narration));
    }

    // Chosen for its length: it outlasts the demonstration, which keeps the guide waiting for its
    // sound.
    static Ref<Sound> longNarration() { return Sound::fromPackage("music/game"); }

    Ref<IFigureBoardGuideViewController> guide;
    int finishes = 0;
    int stops = 0;
};

TEST_F(BoardGuidesTest, EachFigureIsShownOnALocationOfTheTownAndLeavesWithTheShade)
{
    const Ref<IBoardSet> board = injector.get<IBoardSet>();
    std::vector<Point> locations;
    for (const std::string& location : board->locationsAliases())
        locations.push_back(board->getEstablishingShootLocationPoint(location).value());

    std::set<double> placesUsed;
    const auto expectDemonstration = [&](const std::string& figure, const std::string& animation) {
        // After two seconds the demonstration is under way and its armature can be found by figure
        // and animation.
        wait(2000);
        const Point place = scene::armature("guide_" + figure, animation).value().object->position();
        EXPECT_THAT(locations, ::testing::Contains(place));
        placesUsed.insert(place.x);
        // A failed assertion leaves just this lambda, so the loop goes on with the next guide.
        ASSERT_TRUE(until(8000, [this] { return finishes == 1; }));
        EXPECT_TRUE(scene::armatures().empty());
    };
    for (const std::string figure : {"fireman", "painter", "doctor", "chef"}) {
        start({figure});
        expectDemonstration(figure, "place_figure");
        start<IAttachDetachFigureBoardGuideViewController>({figure});
        expectDemonstration(figure, "attach_detach");
    }
    // Eight demonstrations ran, two for each figure. They need not cover the whole town, but must
    // not all share one x position.
    EXPECT_GT(placesUsed.size(), 1u);
    EXPECT_EQ(errorOf([this] { start({}); }), "Array must contain at least 1 element");
}

TEST_F(BoardGuidesTest, AtEveryLocationTheHandAndTheFigureStayWithinWhatANarrowScreenShows)
{
    // The two limits lie 1538 apart and leave 255 on either side of the 2048 wide stage. At its
    // height of 1154 that is a centred strip of about 4:3.
    constexpr double NARROW_LEFT = 255;
    constexpr double NARROW_RIGHT = 1793;
    std::set<double> placesUsed;
    // The guide picks the place, so it is restarted until four different x positions were seen, at
    // most 24 times.
    for (int turn = 0; turn < 24 && placesUsed.size() < 4; ++turn) {
        start({"fireman", "painter", "doctor", "chef"});
        // The guide also picks one of the four figures, hence the wildcard in the name.
        ASSERT_TRUE(until(2000, [] { return scene::armature("guide_*", "place_figure").has_value(); }));
        const Ref<Armature> demonstration = scene::armature("guide_*", "place_figure").value().object;
        placesUsed.insert(demonstration->x());
        for (; demonstration->isPlaying(); wait(50))
            for (const char* part : {"spot_hand", "spot_piece"})
                if (const auto seen = scene::bone(part); seen && seen->bounds.width > 0) {
                    ASSERT_GE(seen->bounds.x, NARROW_LEFT) << part << " at " << demonstration->x();
                    ASSERT_LE(seen->bounds.right(), NARROW_RIGHT) << part << " at " << demonstration->x();
                }
    }
    EXPECT_EQ(placesUsed.size(), 4u);
}

TEST_F(BoardGuidesTest, ItLetsTouchesThroughAndFinishesOnlyWhenItsNarrationIsOverToo)
{
    int touches = 0;
    // Added before the guide, the quad lies underneath its view, so a tap reaches it just when the
    // guide lets touches pass.
    runtime().stage().displayList().addChild(make<Quad>(2048, 1154, 0))->touched.add({this, [&] { ++touches; }});
    start({"chef"}, longNarration());
    wait(2000);
    host().tap(scene::bone("spot_piece").value().bounds.center());
    EXPECT_GT(touches, 0);

    // Twelve seconds in, the demonstration has gone but the narration still plays, so the finish
    // is held back until later.
    wait(10000);
    EXPECT_TRUE(scene::armatures().empty());
    EXPECT_EQ(finishes, 0);
    wait(30000);
    EXPECT_EQ(finishes, 1);
}

TEST_F(BoardGuidesTest, StoppedAtAnyStageItReportsEachStopAndNeverFinishes)
{
    // While it loads, enters, demonstrates, exits, and waits for its narration.
    for (const Milliseconds delay : {0, 200, 2000, 5700, 8000}) {
        for (const Ref<Sound>& narration : {Ref<Sound>(), longNarration()}) {
            // Without a narration there is no last stage of waiting for it, so this delay has
            // nothing to interrupt.
            if (!narration && delay == 8000)
                continue;
            start({"doctor"}, narration);
            wait(delay);
            guide->stopBoardGuide();
            guide->stopBoardGuide();
            // Long enough for the narration to run out, so a finish that was merely delayed would
            // be counted.
            wait(35000);
            EXPECT_EQ(stops, 2) << delay;
            EXPECT_EQ(finishes, 0) << delay;
        }
    }
}

} // namespace
} // namespace lunko::testing
