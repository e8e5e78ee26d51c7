/*
 * Checks when the main menu heeds the button and when it reminds the child to press it. The
 * fixture times a reminder from the moment of the call, so calls must follow directly on the event
 * that starts the interval.
 */
#include "AppJourney.h"

namespace lunko::testing {
namespace {

constexpr const char* REMINDER = "130_please_press_button";

class MainMenuJourney : public AppJourney {
protected:
    void expectReminderAfter(Milliseconds delay)
    {
        const Milliseconds start = now();
        ASSERT_TRUE(until(delay + 100, REMINDER));
        EXPECT_NEAR(now() - start, delay, 50);
    }
};

TEST_F(MainMenuJourney, TheButtonCountsOnlyOnceTheMenuHasComeToRestAndThenOnce)
{
    install();
    launch();
    ASSERT_TRUE(untilSeen(60000, "establishing_shot"));
    // Presses all through the entrance until the first reminder; none of these may leave the menu.
    while (events().count(REMINDER) == 0 && now() < 60000) {
        press();
        wait(100);
    }
    wait(2000);
    EXPECT_TRUE(scene::armature("main_menu", "idle"));

    for (int presses = 0; presses < 8; ++presses) {
        press();
        wait(100);
    }
    EXPECT_EQ(currentScreen(), "MainMenu");
    wait(30000);
    EXPECT_EQ(events().count("exit.mp3"), 1);
    EXPECT_EQ(currentScreen(), "MainTutorial");
    EXPECT_FALSE(scene::armature("main_menu"));
    EXPECT_EQ(events().count(REMINDER), 1);
}

TEST_F(MainMenuJourney, RemindersComeAtDoublingIntervalsWhichATouchOnThePicturedButtonSetsBack)
{
    launchToMainMenu();
    ASSERT_TRUE(until(10000, [] { return !isSounding(REMINDER); }));
    expectReminderAfter(8000);
    expectReminderAfter(16000);

    // The next reminder would be due after 32 seconds; the touch at 20 brings the interval back to
    // 8.
    wait(20000);
    tap("button1");
    EXPECT_TRUE(isSounding("131_button_on_your_board"));
    expectReminderAfter(8000);
    expectReminderAfter(16000);
    EXPECT_EQ(currentScreen(), "MainMenu");
}

} // namespace
} // namespace lunko::testing
