/*
 * Goes through the recording tutorial and compares narrations, light and stage with the story and
 * voice that are stored. awaitPrompt sets the pace, since a figure is placed only after the prompt
 * that asks for it. playToFirstSegment and playToFinishButton bundle these steps for tests whose
 * subject comes later. story can be read only after an end has been written, because it parses the
 * stored commands.
 */
#include "createmode/CreateJourney.h"
#include "library/dependencies/controllers/IModeViewController.h"
#include "library/modules/createmode/CreateSwitcherViewController.h"
#include "library/toy/ToyFigure.h"
#include "library/toy/ToyLocation.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/storage/Storage.h"
#include "support/FailingDisk.h"

#include <nlohmann/json.hpp>

#include <cerrno>

namespace lunko::testing {

namespace {

using ::testing::ElementsAre;

class CreateTutorialTest : public CreateJourney {
protected:
    /// Each command's type without "Command", and its time.
    static std::vector<std::string> story()
    {
        std::vector<std::string> commands;
        for (const auto& command : nlohmann::json::parse(runtime().storage().read(COMMANDS_FILE))) {
            const std::string type = command.at("type");
            // "EnterFigureCommand" at 7000 becomes "EnterFigure 7000". The time counts from the
            // command before, not from the start.
            commands.push_back(type.substr(0, type.find("Command")) + " " + command.at("deltaTime").dump());
        }
        return commands;
    }

    static bool isRecordingLightOn() { return scene::armature("record_light", "on").has_value(); }

    std::string_view tutorialStep()
    {
        // Works only while the create mode is the current one; the cast to a reference throws if
        // the switcher is of another type.
        const auto tutorial =
            currentMode<CreateSwitcherViewController>().createModeControllers()->createTutorialSwitcher();
        return dynamic_cast<CreateTutorialSwitcher&>(*tutorial).currentState();
    }

    void awaitPrompt(std::string_view narration)
    {
        require(until(30000, narration));
        wait(600);
    }

    void playToFirstSegment()
    {
        awaitPrompt("99_place_fireman");
        place("fireman", "shop");
        // The light marks the start of the recording, so times measured by the callers begin here.
        require(until(15000, isRecordingLightOn));
    }

    /// Places or lifts a figure as a toy manager that makes new objects for each report would.
    void reportAnew(bool isPlaced, const std::string& figureAlias, const std::string& locationAlias)
    {
        // The lambda borrows the arguments by reference, so it must have run before this function
        // returns, which is what settle is for. A lift reports other objects than the placement
        // did, so only the aliases can connect the two.
        runtime().loop().dispatch([&] {
            const auto figure = make<ToyFigure>(figureAlias);
            const auto location = make<ToyLocation>(locationAlias);
            if (isPlaced)
                currentModeController().onElementAttached(figure, location);
            else
                currentModeController().onElementDetached(figure, location);
        });
        settle();
    }

    void playToFinishButton()
    {
        playToFirstSegment();
        awaitPrompt("102_place_painter");
        place("painter", "school");
        awaitPrompt("104_fireman_spot");
        lift("fireman", "shop");
        wait(500);
        place("fireman", "shop");
        awaitPrompt("105_fantastic");
    }
};

TEST_F(CreateTutorialTest, ItKnowsTheFiguresAndTheirPlacesByTheirAliases)
{
    launchInto(Mode::Create);
    awaitPrompt("99_place_fireman");
    reportAnew(true, "fireman", "shop");
    require(until(15000, isRecordingLightOn));

    awaitPrompt("102_place_painter");
    // While the painter is awaited, the fireman makes way and the painter is reported at the shop.
    // That is the wrong place, so the stage must still show the fireman alone.
    reportAnew(false, "fireman", "shop");
    reportAnew(true, "painter", "shop");
    reportAnew(true, "fireman", "shop");
    wait(2000);
    EXPECT_EQ(onStage(), "day fireman@shop");
    reportAnew(true, "painter", "school");

    awaitPrompt("104_fireman_spot");
    reportAnew(false, "fireman", "shop");
    wait(1000);
    reportAnew(true, "fireman", "shop");
    EXPECT_TRUE(isRecordingLightOn());
    awaitPrompt("105_fantastic");
}

TEST_F(CreateTutorialTest, ItLeadsThroughARecordingTheTelevisionAndBothButtons)
{
    launchInto(Mode::Create);
    EXPECT_EQ(currentScreen(), "CreateSwitcherViewController");
    ASSERT_TRUE(until(10000, "93_narration"));
    // A placement during the splash must not count as an answer to the prompt that comes later.
    visit("fireman", "park");
    wait(7000);
    shot("create_splash");

    // The guide gives way to the camera, and the prompt goes on.
    awaitPrompt("99_place_fireman");
    visit("painter", "park");
    wait(2000);
    shot("create_guide");
    awaitPrompt("99_place_fireman");
    EXPECT_EQ(onStage(), "day");
    // Pressed before anything is recorded, the finish button must not end the tutorial.
    tap("finish_bt");
    place("fireman", "shop");
    awaitPrompt("100_fireman_ready");
    // The narration comes before the recording, so the light has to be off still.
    EXPECT_FALSE(isRecordingLightOn());

    awaitPrompt("102_place_painter");
    // Moves during the wait for the painter leave the stage as it is, as long as the fireman ends
    // up back at the shop.
    lift("fireman", "shop");
    visit("painter", "shop");
    place("fireman", "shop");
    EXPECT_EQ(onStage(), "day fireman@shop");
    place("painter", "school");
    awaitPrompt("103_great");

    awaitPrompt("104_fireman_spot");
    lift("fireman", "shop");
    // Once lifted, the fireman is accepted only at the shop; the park leaves the painter alone on
    // the stage.
    visit("fireman", "park");
    EXPECT_EQ(onStage(), "day painter@school");
    wait(1000);
    place("fireman", "shop");
    EXPECT_TRUE(isRecordingLightOn());

    awaitPrompt("105_fantastic");
    shot("create_tutorial_end");
    // Three segments of 7000 ms each. The return of the fireman has time 0, so the pauses spent on
    // prompts between the segments are not part of the story.
    EXPECT_THAT(story(), ElementsAre("Theme 0", "Theme 0", "EnterFigure 0", "EnterFigure 7000", "ExitFigure 7000",
                                     "EnterFigure 0", "Finish 7000"));
    // Dividing by 4 and by 44100 turns the size into seconds: the 21 seconds of three segments are
    // 3704400 bytes.
    EXPECT_NEAR(static_cast<double>(runtime().storage().read(VOICE_FILE).size()) / 4 / 44100, 21, 0.2);

    EXPECT_EQ(tutorialStep(), "RecordTutorialActive");
    finishRecording();
    shot("create_select_tutorial");
    EXPECT_EQ(tutorialStep(), "SelectWatchBtnTutorialActive");
    EXPECT_TRUE(isSounding("106_watchStory"));
    // The tutorial asks for the other button, so this touch must not lead away from the select
    // menu.
    touch(scene::bone("replay_bt").value().bounds.center());
    chooseWatch();
    EXPECT_EQ(tutorialStep(), "WatchActive");
    // The pictures follow the recorded segments, each due within 7000 ms and a little slack. The
    // last has the same figures as the second in another order, because the fireman entered anew
    // after the painter.
    for (const char* picture : {"day fireman@shop", "day painter@school fireman@shop", "day painter@school",
                                "day fireman@shop painter@school"})
        ASSERT_TRUE(until(7100, [&] { return onStage() == picture; })) << picture;

    awaitSelectMenu();
    EXPECT_EQ(tutorialStep(), "SelectRecordBtnTutorialActive");
    EXPECT_TRUE(isSounding("108_createStory"));
    chooseRecord();
    EXPECT_FALSE(isSounding("108_createStory"));
    // Choosing to record again removes the old voice before anything new is recorded.
    EXPECT_FALSE(runtime().storage().exists(VOICE_FILE));
    EXPECT_EQ(events().count("Tutorial skipped or completed"), 1);
    recordShortStory();
    EXPECT_THAT(story(), ElementsAre("Theme 0", "EnterFigure 0", "Finish 1000"));
}

TEST_F(CreateTutorialTest, WithoutAMicrophoneItGoesOnWithAnEmptyVoice)
{
    // Comes before the launch, so that the whole tutorial runs on a device without a microphone.
    restart({.size = {1024, 768}, .isOnline = true, .microphone = MicrophoneInput::None});
    launchInto(Mode::Create);
    playToFinishButton();
    shot("create_tutorial_end_4x3");
    EXPECT_EQ(runtime().storage().read(VOICE_FILE), "");
    finishRecording();
    shot("create_select_4x3");
    chooseWatch();
    EXPECT_TRUE(until(5000, [] { return onStage() == "day fireman@shop"; }));
    wait(1000);
    shot("create_watch_4x3");
    EXPECT_TRUE(until(30000, "108_createStory"));
}

TEST_F(CreateTutorialTest, OnAReadOnlyFolderItGoesOnWithoutAVoice)
{
    // Only the voice file's path is made to fail, as on a read-only file system, so the commands
    // are still written. The disk has to be set up before the launch and to live until the end of
    // the test.
    FailingDisk disk(runtime().storage().nativePath(VOICE_FILE));
    disk.fail({.open = EROFS});
    launchInto(Mode::Create);
    playToFinishButton();
    EXPECT_THAT(story(), ElementsAre("Theme 0", "Theme 0", "EnterFigure 0", "EnterFigure 7000", "ExitFigure 7000",
                                     "EnterFigure 0", "Finish 7000"));
    EXPECT_FALSE(runtime().storage().exists(VOICE_FILE));
    finishRecording();
    chooseWatch();
    EXPECT_TRUE(until(5000, [] { return onStage() == "day fireman@shop"; }));
    EXPECT_TRUE(until(30000, "108_createStory"));
}

TEST_F(CreateTutorialTest, OnlyAnEndInsideASegmentWritesAStory)
{
    launchInto(Mode::Create);
    playToFirstSegment();
    awaitPrompt("102_place_painter");
    // Leaves between two segments, while the prompt for the painter sounds, so no story may be
    // written.
    tap("x_bt");
    tap("x_bt");
    awaitRecordScreen();
    EXPECT_FALSE(runtime().storage().exists(COMMANDS_FILE));
    EXPECT_FALSE(isSounding("102_place_painter"));
    EXPECT_EQ(events().count("Create tutorial skipped"), 1);

    loseAndRegainBoard();
    // The fireman still stands there from the first round and has to be lifted, so that
    // playToFirstSegment can place him anew.
    lift("fireman", "shop");
    playToFirstSegment();
    wait(4000);
    tap("x_bt");
    awaitRecordScreen();
    // Left about 4000 ms into the segment. The prefix allows for the frames that the tap takes, as
    // in "Finish 4016".
    EXPECT_THAT(story(), ElementsAre("Theme 0", "Theme 0", "EnterFigure 0", ::testing::StartsWith("Finish 40")));

    loseAndRegainBoard();
    lift("fireman", "shop");
    playToFirstSegment();
    wait(2000);
    // Losing the board inside a segment ends the recording as the button does, and the story is
    // written up to that point.
    loseAndRegainBoard();
    EXPECT_THAT(story().back(), ::testing::StartsWith("Finish 20"));
    EXPECT_FALSE(runtime().storage().exists(VOICE_FILE));
}

TEST_F(CreateTutorialTest, TheSplashOutlastsItsNarrationInEveryLanguage)
{
    for (const std::string& language : languageCodes()) {
        // Each language gets a fresh start and is installed before the launch, so that the splash
        // speaks it from the beginning.
        restart();
        install(language);
        launchInto(Mode::Create);
        ASSERT_TRUE(until(10000, "93_narration"));
        ASSERT_TRUE(until(20000, [] { return !isSounding("93_narration"); }));
        // The splash has to be there still when its narration has ended, and the first prompt must
        // follow within 2.5 seconds.
        EXPECT_TRUE(scene::armature("create_splash")) << language;
        EXPECT_TRUE(until(2500, "99_place_fireman")) << language;
    }
}

} // namespace

} // namespace lunko::testing
