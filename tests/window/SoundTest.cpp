#include "ShowcaseTest.h"
#include "showcase/Tone.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace lunko::testing {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

class WindowSoundTest : public ShowcaseTest {
protected:
    /// The screen is small, so that drawing it leaves a busy machine the time to make an unbroken sound.
    WindowSoundTest() { useDisplay({.size = {200, 200}}); }

    ::testing::AssertionResult untilHeard(double hertz)
    {
        return until([&] { return Tone::isIn(soundCard().lastSecondHeard(), hertz); });
    }

    /// It completes a few seconds after its end at the latest, as it does while nothing holds up the main thread.
    void expectToneInTime(Seconds duration)
    {
        const std::size_t said = program().output().size();
        send(fmt::format("tone 440 {}", duration));
        EXPECT_TRUE(saysWithin("the tone took", said, std::chrono::seconds(int(duration) + 5))) << "it froze";
        EXPECT_TRUE(untilLine("the tone took"));
    }

    /// While the card answers nothing, and once it has failed without ever answering again. The application must
    /// still end when asked.
    void expectSoundsToCompleteUntilTheCardFails()
    {
        expectToneInTime(0.5);
        soundCard().fail();
        expectToneInTime(0.5);
    }

    /// Until the first picture.
    steady_clock::duration timeToStart(const tools::Environment& environment = {})
    {
        const steady_clock::time_point startedAt = steady_clock::now();
        start({}, environment);
        return steady_clock::now() - startedAt;
    }
};

TEST_F(WindowSoundTest, TonesComeOutOfTheSpeakerUnbrokenAndInTheirTime)
{
    soundCard();
    start();
    send("tone 440 2");
    // It is mixed a little ahead of the speaker.
    EXPECT_GT(numberAfter("the tone took "), 1500);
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

/// As for a user whose desktop would start a sound server for any program that finds none. The server here only
/// notes that it was started. The desktop starts none for a program of the administrator, so the program runs as
/// another user.
TEST_F(WindowSoundTest, WithoutASoundServerSoundsTakeTheirTimeAndNoneIsStarted)
{
    const std::string server = scratchPath("sound-server");
    const std::string started = scratchPath("started");
    std::ofstream(server) << "#!/bin/sh\necho \"$@\" >>" << started << "\nexit 1\n";
    std::filesystem::permissions(server, std::filesystem::perms(0755));
    std::ofstream(scratchPath("client.conf")) << "autospawn = yes\ndaemon-binary = " << server << '\n';
    std::vector<std::string> command{LUNKO_SHOWCASE};
    if (geteuid() == 0) {
        ASSERT_EQ(chown(scratchPath("").c_str(), 65534, 65534), 0);
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    }
    launch(command, {{"PULSE_SERVER", ""}, {"PULSE_CLIENTCONFIG", scratchPath("client.conf")}});
    ASSERT_TRUE(untilLine("context created"));

    send("tone 440 2");
    EXPECT_NEAR(numberAfter("the tone took "), 2400, 700);
    // Longer than the speakers take to try again.
    send("tone 440 3.5");
    EXPECT_TRUE(untilLine("the tone took"));
    EXPECT_FALSE(std::filesystem::exists(started)) << "a sound server was started";
}

TEST_F(WindowSoundTest, AFrozenServerHoldsUpNeitherTheFirstPictureNorTheMicrophoneOnceItAnswers)
{
    const steady_clock::duration withoutServer = timeToStart();
    soundCard().singIntoMicrophone(880);
    soundCard().freeze();
    const steady_clock::duration withFrozenServer = timeToStart();
    EXPECT_LT(withFrozenServer, withoutServer + 1s + program().timeKeptWaiting());

    send("listen 880");
    soundCard().thaw();
    EXPECT_TRUE(untilLine("heard 880"));
}

/// The same speakers and microphone, however often the server starts again.
TEST_F(WindowSoundTest, TheSpeakersAndTheMicrophoneComeBackAfterEveryRestartOfTheServer)
{
    soundCard().singIntoMicrophone(880);
    start();
    command("tone 660 300");
    // Never heard, so the microphone stays open.
    command("listen 100");
    ASSERT_TRUE(until([&] { return soundCard().isRecordingFor(program().id()); }));

    for (int restart = 1; restart <= 3; ++restart) {
        SCOPED_TRACE(fmt::format("restart {}", restart));
        soundCard().fail();
        command("listen 880");
        const std::size_t said = program().output().size();
        soundCard().startAgain();
        ASSERT_TRUE(saysWithin("heard 880", said, 10s));
        ASSERT_TRUE(untilHeard(660));
    }
}

TEST_F(WindowSoundTest, SoundComesBackAsSoonAsARestartedServerTakesTheConnection)
{
    soundCard();
    start();
    command("tone 660 300");
    ASSERT_TRUE(untilHeard(660));

    soundCard().fail();
    soundCard().startAgain();
    ASSERT_TRUE(until([&] { return soundCard().clientOf(program().id()).has_value(); }));
    // Well before the speakers try again.
    EXPECT_TRUE(tools::waitUntil([&] { return soundCard().isPlayingFor(program().id()); }, &program(), 1500ms))
        << "the speakers waited to open";
    EXPECT_TRUE(untilHeard(660));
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
    // On a new connection the speakers open at once, and then wait a while before they open again.
    soundCard().dropClient(program().id());
    ASSERT_TRUE(until([&] { return soundCard().isPlayingFor(program().id()); }));
    soundCard().endPlaybackOf(program().id());

    soundCard().freeze();
    // Longer than the speakers take to open again.
    expectToneInTime(4);
    expectSoundsToCompleteUntilTheCardFails();
}

/// The server answers an open that it has left waiting for longer than the program may wait, once it thaws, with a
/// stream that the program has given up. Only the end of the connection ends such a stream.
TEST_F(WindowSoundTest, ALongFreezeLeavesNoStreamThatTheProgramGaveUp)
{
    soundCard().singIntoMicrophone(880);
    start();
    ASSERT_TRUE(until([&] { return soundCard().isPlayingFor(program().id()); }));
    // On a new connection the speakers open at once, and then wait a while before they open again.
    soundCard().dropClient(program().id());
    ASSERT_TRUE(until([&] { return soundCard().isPlayingFor(program().id()); }));
    soundCard().endPlaybackOf(program().id());

    soundCard().freeze();
    command("listen 880");
    // Both open while it is frozen, wait half a minute in vain and open again.
    std::this_thread::sleep_for(40s);
    soundCard().thaw();
    EXPECT_TRUE(untilLine("heard 880"));
    // What the speaker played before was silence.
    command("tone 660 300");
    EXPECT_TRUE(untilHeard(660));
    EXPECT_TRUE(until([&] {
        return soundCard().playbackStreamsOf(program().id()) == 1 &&
               soundCard().recordingStreamsOf(program().id()) == 0;
    })) << soundCard().playbackStreamsOf(program().id())
        << " playing and " << soundCard().recordingStreamsOf(program().id())
        << " recording once the microphone was let go:\n"
        << soundCard().streams();
    send("listen 880");
    EXPECT_TRUE(untilLine("heard 880"));
}

/// Once the server makes the stream, the program ends it.
TEST_F(WindowSoundTest, AMicrophoneLetGoWhileAFrozenServerOpensItLeavesItNoStream)
{
    soundCard().singIntoMicrophone(880);
    start();
    ASSERT_TRUE(until([&] { return soundCard().isPlayingFor(program().id()); }));
    soundCard().freeze();
    command("listen 880");
    // Long enough for the microphone to ask for its stream.
    std::this_thread::sleep_for(1s);
    command("unlisten");
    soundCard().thaw();
    // The server makes the streams of a connection in the order asked for.
    send("listen 880");
    EXPECT_TRUE(untilLine("heard 880"));
    EXPECT_TRUE(until([&] { return soundCard().recordingStreamsOf(program().id()) == 0; }))
        << soundCard().recordingStreamsOf(program().id()) << " recording once the microphone was let go";
}

} // namespace
} // namespace lunko::testing
