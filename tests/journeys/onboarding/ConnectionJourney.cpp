/*
 * Tests the screen that connects the board during the first run, with a board that comes late,
 * just in time, or gets lost again. The animation of "toy_management" serves as the visible state,
 * and the tests switch the board at chosen moments and compare that state with the time passed. On
 * phones the driver switches the board, on a desktop a click on the panel does.
 */
#include "onboarding/FirstRun.h"

namespace lunko::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Connection : public FirstRun {
protected:
    void launchWithoutBoard()
    {
        install();
        launch();
        // The board goes off after the launch but before the connect screen has entered, so the
        // search there starts without one.
        driver().setBoardOn(false);
        require(untilSeen(A_WHILE, "toy_management", "enter"));
    }

    static std::string state() { return animationOf("toy_management"); }
};

TEST_F(Connection, OffersHelpAfterThirtyAndFortySecondsAndStillTakesALateBoard)
{
    launchWithoutBoard();
    // The durations add up to 29.9, 30.1, 39.9, 40.1 and 100.1 seconds, which brackets both
    // changes closely and then shows that the second state stays.
    const std::pair<Milliseconds, const char*> timeline[] = {
        {29900, "waiting_connection"}, {200, "failed1"}, {9800, "failed1"}, {200, "failed2"}, {60000, "failed2"}};
    for (const auto& [duration, animation] : timeline) {
        wait(duration);
        EXPECT_EQ(state(), animation) << now();
    }
    EXPECT_TRUE(showsText("Is Bluetooth turned on?"));
    EXPECT_EQ(events().count("failed2"), 1);

    driver().setBoardOn(true);
    ASSERT_TRUE(untilSeen(A_WHILE, "toy_management", "success"));
    EXPECT_EQ(currentScreen(), "Connect to toy");
    EXPECT_TRUE(until(60000, "130_please_press_button"));
}

TEST_F(Connection, ABoardThatComesJustInTimeBringsNoFailure)
{
    launchWithoutBoard();
    // This is 1.5 seconds short of the first failure. The wait after it reaches 43.5 seconds, past
    // both failures, so a timer left running would be heard.
    wait(28500);
    driver().setBoardOn(true);
    wait(15000);
    EXPECT_EQ(currentScreen(), "MainMenu");
    EXPECT_THAT(events(EventKind::Sound), Not(Contains(HasSubstr("failed"))));
}

TEST_F(Connection, ABoardLostDuringTheCelebrationIsMissedAndFoundAgain)
{
    install();
    launch();
    ASSERT_TRUE(untilSeen(A_WHILE, "toy_management", "success"));
    driver().setBoardOn(false);

    wait(15000);
    EXPECT_EQ(currentScreen(), "ReconnectMode");
    // One armature means that the reconnect screen has replaced the first one instead of lying
    // over it.
    EXPECT_EQ(scene::armatures("toy_management").size(), 1);
    EXPECT_EQ(state(), "lost");
    EXPECT_TRUE(showsText("We lost your board"));

    driver().setBoardOn(true);
    ASSERT_TRUE(until(A_WHILE, "MainTutorial"));
    EXPECT_TRUE(until(A_WHILE, [] { return !scene::armature("toy_management"); }));
}

/// On a desktop, whose board is the panel at the top of the screen.
class DesktopConnection : public FirstRun {
protected:
    DesktopConnection() : FirstRun({.kind = DeviceKind::Desktop, .isOnline = true}) {}

    /// Clicks the panel's "DISCONNECT", which switches the board off or on.
    void switchBoard()
    {
        // The same click serves both ways, so a test has to keep track of whether the board is on.
        host().tap({560, 45});
        settle();
    }
};

TEST_F(DesktopConnection, ABoardSwitchedOnBeforeTheConnectScreenIsFoundThere)
{
    install();
    launch();
    switchBoard();
    require(untilSeen(A_WHILE, "toy_management", "enter"));
    ASSERT_TRUE(untilSeen(A_WHILE, "toy_management", "success"));
    EXPECT_TRUE(until(60000, "130_please_press_button"));
}

TEST_F(DesktopConnection, ABoardSwitchedOffWhileItConnectsIsFoundOnlyOnceItIsOnAgain)
{
    install();
    launch();
    require(untilSeen(A_WHILE, "toy_management", "enter"));
    wait(500);
    switchBoard();
    // Five seconds stay well below the thirty after which help is offered, so the plain waiting
    // animation is still due.
    wait(5000);
    EXPECT_EQ(animationOf("toy_management"), "waiting_connection");

    switchBoard();
    ASSERT_TRUE(untilSeen(A_WHILE, "toy_management", "success"));
    EXPECT_TRUE(until(60000, "130_please_press_button"));
}

} // namespace
} // namespace lunko::testing
