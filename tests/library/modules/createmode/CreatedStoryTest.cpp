/*
 * Records stories from commands, writes and reads them as JSON and plays them back, with a fake
 * executer that notes what is passed on. Tests send commands to a receiver, which is a recorder or
 * a player standing in front of that executer. Commands carry the time since the one before, with
 * pauses left out, so the waits between the sends decide the expected numbers. The voice is
 * recorded alongside, and its length must agree with those times. Fields of the fixture are built
 * in order: the executer and the provider have to exist before the recorder.
 */
#include "ComposedTest.h"
#include "library/media/SoundMixer.h"
#include "library/modules/createmode/command/CommandJSONSerializer.h"
#include "library/modules/createmode/command/tutorial/TutorialCommands.h"
#include "library/modules/createmode/createdstory/CreatedStoryPlayer.h"
#include "library/modules/createmode/createdstory/CreatedStoryRecorderProvider.h"
#include "library/modules/createmode/recordingUI/TimerClock.h"
#include "runtime/Runtime.h"
#include "runtime/storage/Storage.h"
#include "support/ErrorOf.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace lunko::testing {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Notes what it is handed, and when.
class Executer final : public ICommandsExecuter {
public:
    void executeCommand(const Ref<ICommand>& command) override
    {
        names.push_back(TypeHelper::getTypeName(*command));
        times.push_back(runtime().now());
    }

    std::vector<std::string> names;
    std::vector<Milliseconds> times;
};

class CreatedStoryTest : public ComposedTest {
protected:
    // Builds the command and gives it to the current receiver, so the same call serves recording
    // and playback.
    template <class Command>
    void send(auto... arguments)
    {
        receiver->executeCommand(make<Command>(arguments...));
    }

    template <class Command>
    void move(const char* figure, const char* location)
    {
        const Ref<IToyManager> toy = injector.get<IToyManager>();
        send<Command>(toy->figureWithAlias(figure), toy->locationWithAlias(location));
    }

    // Both change together: the recorder answers questions about the story, while the receiver is
    // where send() goes.
    void useRecorder(Ref<ICreatedStoryRecorder> newRecorder) { receiver = recorder = std::move(newRecorder); }

    std::vector<std::string> story()
    {
        std::vector<std::string> texts;
        for (const Ref<ICommand>& command : recorder->getCommandsQueue().rawArray())
            texts.push_back(command->toString());
        return texts;
    }

    // Four bytes a frame at 44100 frames a second: 441,000 bytes are 2.5 seconds.
    Seconds voiceLength() { return static_cast<double>(recorder->getRecordSoundFile().size()) / 4 / 44100; }

    Ref<Executer> executer = make<Executer>();
    Ref<ICreatedStoryRecorderProvider> provider = injector.get<ICreatedStoryRecorderProvider>();
    Ref<CommandJSONSerializer> serializer = injector.get<CommandJSONSerializer>();
    Ref<ICreatedStoryRecorder> recorder = provider->create(*executer);
    Ref<ICommandsExecuter> receiver = recorder;
};

TEST_F(CreatedStoryTest, AStoryBeginsWithWhatTheStageShows)
{
    // Before the start the recorder just keeps the current state. Changing to "night" drops
    // animation 2 of "day", while sending "night" again keeps 3 and 1. The story then opens with
    // the theme and its animations by index, 1 before 3, at time 0.
    send<ThemeCommand>("day");
    send<ThemeAnimationCommand>(2, true);
    send<ThemeCommand>("night");
    send<ThemeAnimationCommand>(3, true);
    send<ThemeAnimationCommand>(1, true);
    send<ThemeCommand>("night");
    wait(5000);
    send<StartCommand>();
    move<EnterFigureCommand>("chef", "park");
    wait(2000);
    send<PauseCommand>();
    // Neither these nine seconds nor the five before the start count: the figure leaves after 2000
    // + 500 = 2500 ms.
    wait(9000);
    send<ResumeCommand>();
    wait(500);
    move<ExitFigureCommand>("chef", "park");
    send<FinishCommand>();

    const std::string expected =
        R"([{"type":"ThemeCommand","deltaTime":0,"themeName":"night"},)"
        R"({"type":"ThemeAnimationCommand","deltaTime":0,"effectButtonIndex":1,"isAnimationPlaying":true},)"
        R"({"type":"ThemeAnimationCommand","deltaTime":0,"effectButtonIndex":3,"isAnimationPlaying":true},)"
        R"({"type":"EnterFigureCommand","deltaTime":0,"figure":"chef","location":"park"},)"
        R"({"type":"ExitFigureCommand","deltaTime":2500,"figure":"chef","location":"park"},)"
        R"({"type":"FinishCommand","deltaTime":0}])";
    EXPECT_EQ(recorder->getCommandsFile(), expected);
    EXPECT_EQ(serializer->serializeCommandsList(recorder->getCommandsQueue().rawArray()), expected);
    EXPECT_NEAR(voiceLength(), 2.5, 0.1);

    // Discarding removes the voice, while the commands can still be read.
    recorder->discardStory();
    EXPECT_THROW(recorder->getRecordSoundFile(), IoError);
    EXPECT_EQ(recorder->getCommandsFile(), expected);
}

TEST_F(CreatedStoryTest, AfterAFailedWriteTheOldStoryIsNotHandedOut)
{
    const auto record = [this] {
        useRecorder(provider->create(*executer));
        recorder->discardStory();
        send<StartCommand>();
        send<FinishCommand>();
    };
    // Leaves a good story on the disk, so that there is an old one which could be handed out by
    // mistake.
    record();

    // For the length of one write, a file stands where the folder should be.
    const std::string folder = runtime().storage().nativePath("stories/record");
    std::filesystem::rename(folder, folder + "-aside");
    runtime().storage().save("stories/record", "");
    record();
    // The file has to go before the folder can take back its name. The old story is then in place
    // again, and the recorder must still refuse to return it.
    std::filesystem::remove(folder);
    std::filesystem::rename(folder + "-aside", folder);

    EXPECT_EQ(events().count("Failed to write the story"), 1);
    EXPECT_THROW(recorder->getCommandsQueue(), IoError);
    EXPECT_THROW(recorder->getCommandsFile(), IoError);
    record();
    // Stories are compared by their toString text, which spells the field delatTime, while the
    // JSON has deltaTime.
    EXPECT_THAT(story(), ElementsAre("FinishCommand delatTime=0"));
}

TEST_F(CreatedStoryTest, TheReaderForgivesWhatIsMissingAndRefusesWhatIsWrong)
{
    // A missing time counts as 0, a fraction is cut off, so 12.7 becomes 12, and the order of the
    // keys does not matter.
    for (const auto& [json, text] : std::map<std::string, std::string>{
             {R"({"type":"FinishCommand"})", "FinishCommand delatTime=0"},
             {R"({"themeName":"rain","deltaTime":12.7,"type":"ThemeCommand"})",
              "ThemeCommand delatTime=12 themeName=rain"},
         })
        EXPECT_EQ(serializer->deserialize(json)->toString(), text);
    // A single object where an array is expected gives an empty list and no error.
    EXPECT_TRUE(serializer->deserializeCommandsList(R"({"type":"FinishCommand"})").empty());

    // In order: no text, a cut-off array, an element that is no object, one without a type, a type
    // that stories do not contain, a time too large to hold, an unknown figure and a missing
    // location.
    for (const char* damaged : {"", "[{", "[1]", "[{}]", R"([{"type":"TutorialExitFigureCommand"}])",
                                R"([{"type":"FinishCommand","deltaTime":1e99}])",
                                R"([{"type":"EnterFigureCommand","figure":"pirate","location":"park"}])",
                                R"([{"type":"EnterFigureCommand","figure":"chef"}])"})
        EXPECT_ANY_THROW(serializer->deserializeCommandsList(damaged)) << damaged;

    // StartCommand has no handler in either direction, so it can be neither read nor written.
    const auto isUnhandled = HasSubstr("Handler not found for instance: StartCommand");
    EXPECT_THAT(errorOf([&] { serializer->deserialize(R"({"type":"StartCommand"})"); }), isUnhandled);
    EXPECT_THAT(errorOf([&] { serializer->serialize(make<StartCommand>()); }), isUnhandled);
}

TEST_F(CreatedStoryTest, TheTutorialsPausesLeaveNoGapEvenWhenTheLastSegmentIsOpenedTwice)
{
    useRecorder(provider->createTutorial(*executer));
    send<StartCommand>();
    move<PlaceTutorialMainFigureCommand>("fireman", "shop");
    wait(3000);
    send<ThemeAnimationCommand>(2, true);
    // The first segment is still running, and this exit leaves no entry. The segment ends by
    // itself 7000 ms after it was opened: 3000 up to the animation and 4000 more, which the next
    // figure's entry shows.
    move<TutorialExitFigureCommand>("fireman", "shop");
    wait(16000);
    // Sent between two segments, the theme reaches the executer but not the story.
    send<ThemeCommand>("rain");
    move<PlaceTutorialSecondFigureCommand>("painter", "park");
    wait(11000);
    // Also sent between segments, but this exit is recorded, at the 7000 ms where the second
    // segment ended. The 4000 ms that follow are left out.
    move<TutorialExitFigureCommand>("fireman", "shop");
    wait(4000);
    move<MoveTutorialMainFigureOnSpotCommand>("fireman", "shop");
    wait(1000);
    // Opening the last segment again after 1000 ms starts its 7000 ms anew, so the finish comes
    // 7000 after this entry, not 6000.
    move<MoveTutorialMainFigureOnSpotCommand>("fireman", "shop");
    wait(8000);
    send<FinishCommand>();

    EXPECT_THAT(story(), ElementsAre("EnterFigureCommand delatTime=0 figure=fireman location=shop",
                                     "ThemeAnimationCommand delatTime=3000",
                                     "EnterFigureCommand delatTime=4000 figure=painter location=park",
                                     "ExitFigureCommand delatTime=7000 figure=fireman location=shop",
                                     "EnterFigureCommand delatTime=0 figure=fireman location=shop",
                                     "EnterFigureCommand delatTime=1000 figure=fireman location=shop",
                                     "FinishCommand delatTime=7000"));
    // 7 + 7 + 1 + 7 seconds of open segments.
    EXPECT_NEAR(voiceLength(), 22, 0.2);
    // The recorder sends a stop command of its own at the end of a segment. The last segment
    // yields one, although it was opened twice. The commands that place or move figures are not
    // passed on.
    EXPECT_THAT(executer->names,
                ElementsAre("StartCommand", "ThemeAnimationCommand", "TutorialStopMainFigureRecordCommand",
                            "ThemeCommand", "TutorialStopSecondFigureRecordCommand",
                            "TutorialStopMoveFigureOnSpotRecordCommand", "FinishCommand"));
}

TEST_F(CreatedStoryTest, ThePlayerRunsOneCommandAFrameAndWaitsOutAPause)
{
    // The first command has no time and the second a negative one; both are due at once.
    const CommandsList commands = serializer->deserializeCommandsList(
        R"([{"type":"ThemeCommand"},{"type":"ThemeCommand","deltaTime":-5},{"type":"FinishCommand","deltaTime":850}])");
    const Ref<ICreatedStoryPlayer> player = injector.get<ICreatedStoryPlayerProvider>()->create(
        *executer, CommandsQueue::fromRawArray(commands), make<FileSound>(),
        injector.get<ISoundMixer>()->newSoundManager()->newSoundPlayer());
    int endings = 0;
    player->setEndStoryListener({this, [&] { ++endings; }});
    receiver = player;

    send<StartCommand>();
    // StartCommand is passed on first. One frame then adds the first theme and the next frame the
    // second, although both are due. The third frame adds nothing, since the finish waits for its
    // 850 ms.
    for (const std::size_t handedOn : {2, 3, 3}) {
        step();
        EXPECT_EQ(executer->names.size(), handedOn);
    }
    send<PauseCommand>();
    wait(2000);
    send<ResumeCommand>();
    wait(2000);

    ASSERT_EQ(executer->times.size(), 4);
    // The pause of 2000 ms is added to the 850. The range from 2849 to 2867 leaves room for the
    // frame on which the command falls.
    EXPECT_NEAR(executer->times[3] - executer->times[2], 2850 + 8, 9);
    EXPECT_EQ(endings, 1);
}

TEST(TimerClockTest, ItsLastFieldIsTheEndOfTheMilliseconds)
{
    // The last field is the milliseconds modulo 100, not hundredths of a second: 1234 ms ends in
    // 34. Hours wrap at 24, so 90,000,000 ms, which is 25 hours, shows 01.
    for (const auto& [elapsed, text] : std::map<unsigned, std::string>{{5, "00:00:00:05"},
                                                                       {1234, "00:00:01:34"},
                                                                       {59'999, "00:00:59:99"},
                                                                       {3'723'456, "01:02:03:56"},
                                                                       {90'000'000, "01:00:00:00"}})
        EXPECT_EQ(TimerClock::textFor(elapsed), text);
}

} // namespace

} // namespace lunko::testing
