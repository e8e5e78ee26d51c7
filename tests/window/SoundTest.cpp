#include "ShowcaseTest.h"
#include "showcase/Tone.h"

namespace lunko::testing {
namespace {

class WindowSoundTest : public ShowcaseTest {
protected:
    /// The screen is small, so that drawing it leaves a busy machine the time to make an unbroken sound.
    WindowSoundTest() { useDisplay({.size = {200, 200}}); }

    ::testing::AssertionResult untilHeard(double hertz)
    {
        return until([&] { return Tone::isIn(soundCard().lastSecondHeard(), hertz); });
    }

    /// While the card answers nothing, and once it has failed without ever answering again. The application must
    /// still end when asked.
    void expectSoundsToCompleteUntilTheCardFails()
    {
        send("tone 440 0.5");
        EXPECT_TRUE(untilLine("the tone took"));
        soundCard().fail();
        send("tone 440 0.5");
        EXPECT_TRUE(untilLine("the tone took"));
    }
};

TEST_F(WindowSoundTest, AnUnbrokenToneComesOutOfTheSpeaker)
{
    soundCard();
    start();
    command("tone 660 300");
    EXPECT_TRUE(untilHeard(660));
}

TEST_F(WindowSoundTest, AToneComesInThroughTheMicrophoneEachTimeItIsOpened)
{
    soundCard().singIntoMicrophone(880);
    start();
    for (int opening = 0; opening < 2; ++opening) {
        send("listen 880");
        ASSERT_TRUE(untilLine("heard 880"));
    }
}

TEST_F(WindowSoundTest, WithoutASoundCardSoundsTakeTheirTimeAndThereIsNoMicrophone)
{
    start();
    send("listen 880");
    EXPECT_TRUE(untilLine("there is no microphone"));
    send("tone 440 2");
    EXPECT_NEAR(numberAfter("the tone took "), 2400, 700);
}

TEST_F(WindowSoundTest, ASoundCompletesThoughTheCardFailsUnderIt)
{
    soundCard().singIntoMicrophone(880);
    start();
    command("listen 100");
    command("tone 660 300");
    ASSERT_TRUE(untilHeard(660));

    soundCard().fail();
    send("tone 440 0.5");
    EXPECT_TRUE(untilLine("the tone took"));
}

TEST_F(WindowSoundTest, SoundsGoOnThoughTheCardHangsAsTheMicrophoneOpensAndThenFails)
{
    soundCard().singIntoMicrophone(880);
    start();
    send("listen 880");
    ASSERT_TRUE(untilLine("heard 880"));
    command("tone 660 300");
    ASSERT_TRUE(untilHeard(660));

    soundCard().freeze();
    send("listen 880");
    expectSoundsToCompleteUntilTheCardFails();
}

TEST_F(WindowSoundTest, SoundsGoOnThoughTheCardHangsAsTheSpeakersOpenAndThenFails)
{
    soundCard();
    start();
    command("tone 660 300");
    ASSERT_TRUE(untilHeard(660));
    const std::optional<int> client = soundCard().clientOf(program().id());
    soundCard().dropClient(program().id());
    ASSERT_TRUE(until([&] {
        const std::optional<int> reconnected = soundCard().clientOf(program().id());
        return reconnected && reconnected != client;
    }));

    soundCard().freeze();
    // Longer than the speakers take to open again on the new connection.
    send("tone 440 4");
    EXPECT_TRUE(untilLine("the tone took"));
    expectSoundsToCompleteUntilTheCardFails();
}

} // namespace
} // namespace lunko::testing
