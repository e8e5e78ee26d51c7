/*
 * Takes the board away at awkward moments and checks where the application leads once it is back.
 * A loss before any mode ends in a new tutorial, and a loss within a mode returns to that mode.
 * The tests also look for what a loss may leave behind: a menu, reminders, objects or a half-made
 * switch.
 */
#include "AppJourney.h"

namespace lunko::testing {
namespace {

using MainSwitcherJourney = AppJourney;

TEST_F(MainSwitcherJourney, ABoardLostBeforeAnyModeLeadsToANewTutorialAndNeverBackToTheMenu)
{
    for (const auto& [armature, animation] :
         {std::pair{"establishing_shot", "enter"}, {"main_menu", "enter"}, {"main_menu", "idle"}}) {
        SCOPED_TRACE(std::string(armature) + " " + animation);
        restart();
        install();
        launch();
        ASSERT_TRUE(untilSeen(60000, armature, animation));
        driver().setBoardOn(false);
        wait(100);
        // Counted after the loss, so reminders given before it do not matter, but one more in the
        // next 15 seconds does.
        const int reminders = events().count("130_please_press_button");
        wait(15000);
        EXPECT_EQ(currentScreen(), "ReconnectMode");
        EXPECT_FALSE(scene::armature("main_menu"));
        EXPECT_EQ(events().count("130_please_press_button"), reminders);

        driver().setBoardOn(true);
        ASSERT_TRUE(until(30000, "MainTutorial"));
        playTutorial();
    }
}

TEST_F(MainSwitcherJourney, ABoardLostInAModeLeadsBackToThatModeWithTheToolbarAndLeavesNothingBehind)
{
    launchInto(Mode::Games);
    std::vector<std::size_t> objectCounts;
    for (int round = 0; round < 3; ++round) {
        loseAndRegainBoard();
        EXPECT_EQ(currentScreen(), "GamesMode");
        EXPECT_TRUE(isToolbarOnShow());
        wait(10000);
        objectCounts.push_back(stats().objects);
    }
    // The first round is left out of the comparison, as it may create things that then stay; from
    // the second on the count must hold steady.
    EXPECT_EQ(objectCounts[1], objectCounts[2]);
}

TEST_F(MainSwitcherJourney, ABoardLostWhileTheVideoRoomLeavesDestroysBothModesOnce)
{
    launchInto(Mode::Videos);
    wait(5000);
    chooseMode(Mode::Games);
    wait(100);
    // The board has to go while the video room's exit is still playing.
    ASSERT_TRUE(scene::armature("youtube_mode", "exit"));
    driver().setBoardOn(false);
    wait(100);
    events().skipToEnd();
    EXPECT_FALSE(untilSeen(10000, "select_games_icon"));
    EXPECT_EQ(events().count("destroying YouTubeModeViewController"), 1);
    EXPECT_EQ(events().count("destroying GamesModeSwitcherViewController"), 1);
    EXPECT_EQ(currentScreen(), "ReconnectMode");

    driver().setBoardOn(true);
    ASSERT_TRUE(until(30000, "GamesMode"));
    EXPECT_TRUE(untilSeen(5000, "select_games_icon"));
}

} // namespace
} // namespace lunko::testing
