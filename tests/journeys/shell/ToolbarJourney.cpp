/*
 * Drives the launched application through the life of the mode toolbar: how long it stays, the
 * spoken guide that recurs once it has left, choices of a mode in quick succession, and the loss
 * of the board. The tests act by presses, taps and waits, then look at the scene, the sounds and
 * the recorded events. A wait that ends at an event is also the starting point of the next
 * interval, so the steps cannot be reordered freely.
 */
#include "AppJourney.h"
#include "runtime/storage/Storage.h"

#include <filesystem>

namespace lunko::testing {
namespace {

constexpr const char* GUIDE_SHOWN = "Show board guide";

class ToolbarJourney : public AppJourney {
protected:
    void letToolbarLeave()
    {
        require(until(10000, [] { return !isToolbarOnShow(); }));
    }

    void expectGuideAfter(Milliseconds delay)
    {
        // The interval is counted from this call, so the call has to follow at once on whatever
        // starts the interval. The extra 100 ms let a guide that is slightly late still be
        // measured.
        const Milliseconds start = now();
        ASSERT_TRUE(until(delay + 100, GUIDE_SHOWN));
        EXPECT_NEAR(now() - start, delay, 50);
    }

    void loseBoard()
    {
        driver().setBoardOn(false);
        require(until(1000, "ReconnectMode"));
    }
};

TEST_F(ToolbarJourney, ItStaysEightSecondsAndAPressWithinHalfASecondOfAnotherIsABounce)
{
    launchToToolbar();
    wait(7000);
    EXPECT_TRUE(driver().canTap("videos_idle"));
    wait(800);
    press();
    wait(400);
    EXPECT_FALSE(scene::armature("modes_selection_toolbar"));

    // This press comes 400 ms after the last one and is ignored. The next comes 510 ms after that
    // first one and works, so an ignored press does not start the half second anew.
    press();
    EXPECT_FALSE(isToolbarOnShow());
    wait(110);
    press();
    EXPECT_TRUE(isToolbarOnShow());
}

TEST_F(ToolbarJourney, AGuideShowsHowToCallItEveryFifteenSecondsUntilAModeIsChosen)
{
    launchToToolbar();
    letToolbarLeave();
    expectGuideAfter(15000);
    expectGuideAfter(15000);
    ASSERT_TRUE(untilSeen(2000, "guide_switch_modes"));
    EXPECT_TRUE(isSounding("24_discover_lunko_town"));

    press();
    EXPECT_FALSE(scene::armature("guide_*"));
    EXPECT_FALSE(isSounding("24_discover_lunko_town"));
    letToolbarLeave();
    expectGuideAfter(15000);

    chooseMode(Mode::Games);
    wait(600);
    press();
    wait(40000);
    // Two guides before the press and one after it; the 40 seconds since the choice add none.
    EXPECT_EQ(events().count(GUIDE_SHOWN), 3);
}

TEST_F(ToolbarJourney, AGuideThatOutlastsTheIntervalIsNotJoinedByAnother)
{
    install();
    std::filesystem::copy_file(
        runtime().package().nativePath("music/game.mp3"),
        runtime().storage().nativePath("com/orvix/lunkotown/languages/boardguides/en/24_discover_lunko_town.mp3"),
        std::filesystem::copy_options::overwrite_existing);
    launchToToolbar();
    letToolbarLeave();
    expectGuideAfter(15000);
    // A second guide would fall due 30 seconds after the toolbar left, and this wait reaches 35.
    wait(20000);
    EXPECT_EQ(events().count(GUIDE_SHOWN), 1);
    EXPECT_TRUE(until(30000, GUIDE_SHOWN));
}

TEST_F(ToolbarJourney, OfTwoQuickChoicesTheSecondHoldsAndChoosingItAgainKeepsTheMode)
{
    launchToToolbar();
    wait(1000);
    tap("stories_idle");
    EXPECT_TRUE(isSounding("88_stories"));
    wait(100);
    tap("games_idle");
    EXPECT_FALSE(isSounding("88_stories"));
    EXPECT_EQ(scene::armatures("select_*", "enter").size(), 2u);
    ASSERT_TRUE(until(3000, "GamesMode"));
    EXPECT_TRUE(scene::armatures("select_*", "enter").empty());

    wait(1000);
    const std::vector<std::string> screens = events(EventKind::Screen);
    chooseMode(Mode::Games);
    // One from the tap above, one from choosing the same mode again.
    EXPECT_EQ(events().count("89_games"), 2);
    EXPECT_EQ(events(EventKind::Screen), screens);
}

TEST_F(ToolbarJourney, LosingTheBoardDropsTheChoiceUnderWayAndTakesNoOther)
{
    launchToToolbar();
    wait(1000);
    tap("games_idle");
    loseBoard();
    EXPECT_FALSE(scene::armature("select_*"));
    tap("stories_idle");
    wait(5000);
    EXPECT_EQ(currentScreen(), "ReconnectMode");
    EXPECT_EQ(events().count("88_stories"), 0);
    EXPECT_FALSE(scene::armature("modes_selection_toolbar"));
}

TEST_F(ToolbarJourney, LosingTheBoardEndsTheGuideAndItsTimer)
{
    launchToToolbar();
    ASSERT_TRUE(untilSeen(30000, "guide_switch_modes"));
    loseBoard();
    EXPECT_FALSE(scene::armature("guide_*"));
    EXPECT_FALSE(scene::armature("modes_selection_toolbar"));
    EXPECT_FALSE(isSounding("24_discover_lunko_town"));
    // Long enough for two more intervals of 15 seconds.
    wait(31000);
    EXPECT_EQ(events().count(GUIDE_SHOWN), 1);
}

} // namespace
} // namespace lunko::testing
