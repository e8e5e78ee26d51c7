/*
 * Checks recording from the microphone to a file, the microphone check that can run beside it, and
 * playback of the result. Sound is fed in whole blocks through the host, then the stored bytes,
 * the verdicts and the played frames are compared. Recorder and checker share one microphone, so
 * several tests look at when it is closed. A finished recording has to be discarded before the
 * next one may start.
 */
#include "library/media/MediaModule.h"
#include "library/media/recording/FileSoundRecorder.h"
#include "library/media/recording/MicFile.h"
#include "library/media/recording/MicrophoneChecker.h"
#include "runtime/sound/Mixer.h"
#include "support/FailingDisk.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;

constexpr const char* RECORDING = "stories/record.mic";
// A sample is stored as one float of four bytes, so file sizes can be checked in blocks.
constexpr std::size_t BLOCK_BYTES = 4 * Microphone::BLOCK_SIZE;

class RecordingTest : public RuntimeTest {
protected:
    explicit RecordingTest(const TestDevice& device = {}) : RuntimeTest(device)
    {
        injector.install(MediaModule());
        injector.bind<IFileManager, FileManager>();
        recorder = injector.get<FileSoundRecorder>();
        checker = injector.get<IMicrophoneChecker>();
        checker->microphoneEnabledEvent().set({this, [this] { verdicts.emplace_back("enabled"); }});
        checker->microphoneDisabledEvent().set({this, [this] { verdicts.emplace_back("disabled"); }});
    }

    // Feeds whole blocks and lets the runtime settle, so that their effects are visible when this
    // returns.
    void hearBlocks(int count, MicrophoneInput input = MicrophoneInput::Tone)
    {
        host().microphone().setInput(input);
        host().microphone().hear(count * Microphone::BLOCK_SIZE);
        settle();
    }

    Bytes recorded() { return injector.get<IFileManager>()->resolvePath(RECORDING).storage.read(RECORDING); }

    // Turns a refusal into its text and a success into "accepted". Other kinds of exception pass
    // through and fail the test.
    static std::string refusalOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const SoundRecorderError& error) {
            return error.what();
        }
        return "accepted";
    }

    Injector injector;
    Ref<FileSoundRecorder> recorder;
    Ref<IMicrophoneChecker> checker;
    std::vector<std::string> verdicts;
};

TEST_F(RecordingTest, TheCheckGivesSoundTenBlocksToCome)
{
    // Sound in the first or the tenth block still counts. After ten silent blocks the verdict has
    // been given, and the tone that follows comes too late.
    for (const int silentBlocks : {0, 9, 10}) {
        checker->checkMicrophoneState();
        hearBlocks(silentBlocks, MicrophoneInput::Silent);
        hearBlocks(3);
        EXPECT_FALSE(host().microphone().isOpen());
    }
    EXPECT_THAT(verdicts, ElementsAre("enabled", "enabled", "disabled"));
}

TEST_F(RecordingTest, ACheckMayBeStartedFromItsOwnVerdict)
{
    // Replaces the logging handler, so "disabled" no longer appears in the verdicts. The tenth
    // silent block ends the first check and starts another from inside the verdict; that one must
    // survive the end of the first and hear the tone.
    checker->microphoneDisabledEvent().set({this, [this] { checker->checkMicrophoneState(); }});
    checker->checkMicrophoneState();
    hearBlocks(11, MicrophoneInput::Silent);
    hearBlocks(1);
    EXPECT_THAT(verdicts, ElementsAre("enabled"));
}

TEST_F(RecordingTest, RecordsDuringACheck)
{
    checker->checkMicrophoneState();
    recorder->startRecording(RECORDING);
    hearBlocks(3);
    recorder->stopRecording();
    // The three blocks are all stored, although the check listens to the same microphone and ends
    // on its own. The loudest sample should come to 0.5 * 70 / 50 = 0.7.
    EXPECT_EQ(recorded().size(), 3 * BLOCK_BYTES);
    EXPECT_NEAR(std::ranges::max(micfile::decode(recorded())), 0.5 * 70 / 50, 0.001);
    EXPECT_FALSE(host().microphone().isOpen());
}

TEST_F(RecordingTest, APauseIsLeftOutEvenWhileTheLevelIsWatched)
{
    std::vector<int> levels;
    recorder->startRecording(RECORDING);
    hearBlocks(1);
    recorder->pauseRecording();
    // With no listener for the level, a pause closes the microphone.
    EXPECT_FALSE(host().microphone().isOpen());
    recorder->resumeRecording();
    recorder->microphoneData.add(
        {this, [&](const SoundRecorderEvent& event) { levels.push_back(event.activityLevel); }});
    // Now a listener is present, so the two blocks of this pause are reported as 70 and 70 but not
    // stored. The silent block is stored and reported as 0, and the block after the stop is
    // reported only. That leaves two stored blocks, the first and the silent one, and four levels.
    recorder->pauseRecording();
    hearBlocks(2);
    recorder->resumeRecording();
    hearBlocks(1, MicrophoneInput::Silent);
    recorder->stopRecording();
    hearBlocks(1);

    EXPECT_EQ(recorded().size(), 2 * BLOCK_BYTES);
    EXPECT_THAT(levels, ElementsAre(70, 70, 0, 70));
}

TEST_F(RecordingTest, AFailingDiskEndsTheVoiceWhereItStandsUntilTheNextRecording)
{
    FailingDisk disk(injector.get<IFileManager>()->resolvePath(RECORDING).storage.nativePath(""));
    recorder->startRecording(RECORDING);
    hearBlocks(2);
    // Both later blocks fail to be written, yet one warning is expected. The failing sync is met
    // by discardRecording(), which warns instead of throwing.
    disk.fail({.write = ENOSPC, .sync = EIO});
    hearBlocks(2);
    recorder->stopRecording();
    EXPECT_EQ(recorded().size(), 2 * BLOCK_BYTES);
    recorder->discardRecording();
    EXPECT_EQ(events().count("WARNING FileSoundRecorder: The recording is cut short. Cannot write "), 1);
    EXPECT_EQ(events().count("WARNING FileSoundRecorder: The last recording stays on the disk. Cannot sync "), 1);

    disk.fail({});
    recorder->startRecording(RECORDING);
    hearBlocks(3);
    recorder->stopRecording();
    // Three blocks and not five: the new recording replaces what the failed discard left on the
    // disk.
    EXPECT_EQ(recorded().size(), 3 * BLOCK_BYTES);
}

TEST_F(RecordingTest, RefusesWhatItsStateDoesNotAllow)
{
    const auto start = [this] { recorder->startRecording(RECORDING); };
    const auto discard = [this] { recorder->discardRecording(); };
    const auto resume = [this] { recorder->resumeRecording(); };
    const auto getSound = [this] { recorder->getSound(); };

    // A refused path must leave the recorder idle, as the calls after it expect. Discarding with
    // nothing recorded is allowed.
    EXPECT_THROW(recorder->startRecording("../outside.mic"), IoError);
    EXPECT_EQ(refusalOf(discard), "accepted");
    EXPECT_EQ(refusalOf(resume), "OPERATION_ATTEMPTED_WHEN_NO_RECORDING");
    EXPECT_EQ(refusalOf(getSound), "OPERATION_ATTEMPTED_WHEN_NO_RECORDING");

    start();
    // A paused recording still counts as running, so it can be neither discarded nor played.
    recorder->pauseRecording();
    EXPECT_EQ(refusalOf(discard), "DISCARD_ATTEMPTED_WHILE_RECORDING");
    EXPECT_EQ(refusalOf(getSound), "OPERATION_ATTEMPTED_WHILE_RECORDING");

    recorder->stopRecording();
    // The stopped recording blocks a new start until it is discarded, which also deletes its file.
    EXPECT_EQ(refusalOf(start), "UNHANDLED_PREVIOUS_RECORDING");
    EXPECT_EQ(refusalOf(resume), "OPERATION_ATTEMPTED_WHEN_NO_RECORDING");

    discard();
    EXPECT_FALSE(injector.get<IFileManager>()->fileExists(RECORDING));
    EXPECT_EQ(refusalOf(start), "accepted");
}

TEST_F(RecordingTest, EachSoundOfARecordingPlaysItOnceAtItsOwnSpeed)
{
    recorder->startRecording(RECORDING);
    hearBlocks(20);
    recorder->stopRecording();
    const std::vector<float> samples = micfile::decode(recorded());

    // Two sounds from one recording must play independently. The comparison takes one frame per
    // stored sample, so listening has to yield at least as many frames as there are samples. Once
    // played, a sound has nothing left to skip.
    for (const Ref<FileSound>& sound : {recorder->getSound(), recorder->getSound()}) {
        runtime().mixer().play(sound);
        const std::vector<StereoFrame> heard = host().listen(1000);
        EXPECT_TRUE(std::ranges::equal(std::span(heard).first(samples.size()), samples, {}, &StereoFrame::right));
        EXPECT_THAT(runtime().mixer().playingSounds(), ElementsAre());
        EXPECT_EQ(sound->open()->skip(1), 0U);
    }
}

TEST_F(RecordingTest, TheFileIsBigEndianFloatsAndARemainderIsDropped)
{
    // The length is given because the literal holds zero bytes, at which a C string would end.
    const Bytes bytes("\x3F\x80\x00\x00\xBF\x00\x00\x00", 8);
    EXPECT_EQ(micfile::encode(std::array{1.0F, -0.5F}), bytes);

    const Ref<IFileManager> files = injector.get<IFileManager>();
    // Ten bytes make two whole samples and a remainder of two bytes, so two frames are read though
    // there is room for four. Each sample goes to both channels.
    files->createFile(RECORDING)->writeBytes(bytes + "ab");
    const Ref<FileSound> sound = make<FileSound>();
    sound->loadMicFile(files->openForRead(RECORDING));
    std::array<StereoFrame, 4> frames;
    ASSERT_EQ(sound->open()->read(frames), 2U);
    EXPECT_THAT(frames[0], ::testing::FieldsAre(1.0F, 1.0F));
    EXPECT_THAT(frames[1], ::testing::FieldsAre(-0.5F, -0.5F));
}

class RecordingWithoutMicrophoneTest : public RecordingTest {
protected:
    RecordingWithoutMicrophoneTest() : RecordingTest({.microphone = MicrophoneInput::None}) {}
};

TEST_F(RecordingWithoutMicrophoneTest, TheCheckFailsAtOnceAndARecordingIsEmpty)
{
    // The verdict comes during the call itself, without waiting for ten blocks.
    checker->checkMicrophoneState();
    EXPECT_THAT(verdicts, ElementsAre("disabled"));

    recorder->startRecording(RECORDING);
    wait(500);
    recorder->stopRecording();
    EXPECT_EQ(recorded(), "");
    EXPECT_EQ(recorder->getSound()->open()->skip(1), 0U);
}

} // namespace
} // namespace lunko::testing
