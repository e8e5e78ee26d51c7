/*
 * Drives the record and watch screens with figures, buttons and waits, then compares three things:
 * the stage, the saved command list and the voice. A recording is written to COMMANDS_FILE and
 * VOICE_FILE when it finishes, and watching reads them back, so most tests first record and then
 * choose to watch. Some tests change or remove the command file in between, or leave a screen
 * early, to see what is cleaned up. Times are exact sums of the waits between actions, so a new
 * wait in a journey shifts the expected numbers after it.
 */
#include "createmode/CreateJourney.h"
#include "runtime/Runtime.h"
#include "runtime/storage/Storage.h"

#include <bit>
#include <set>

namespace lunko::testing {

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

class RecordAndWatchTest : public CreateJourney {
protected:
    static std::string fileText(const char* path) { return runtime().storage().read(path); }

    /// The animation of the effect on that bone, without its variant; "" when it is not to be seen.
    static std::string effect(std::string_view bone)
    {
        const auto seen = scene::bone(bone);
        // The size of the literal counts its closing zero, so 11 characters are cut:
        // "animation1_idle" gives "idle". This holds for variants of one digit, and a name shorter
        // than 11 characters makes substr throw.
        return seen ? std::string(seen->object->childArmature()->animationName().substr(sizeof "animation1")) : "";
    }

    // Each figure carries one child armature for each theme. The value() call throws when the
    // figure is not on the stage, so place it first.
    static Ref<Armature> dressed(const std::string& figure, const char* theme)
    {
        return scene::armature(figure + "_create").value().object->child(theme);
    }

    // The one-second wait is part of the recorded time: once the clock runs, a command that
    // follows open() gets at least 1000 ms as its deltaTime.
    void open(const std::string& theme)
    {
        tap("btn_" + theme);
        wait(1000);
    }
};

TEST_F(RecordAndWatchTest, TheReplayShowsWhatWasRecordedAtItsTimes)
{
    launchToRecordScreen();
    // Finishing does nothing yet, because the recording starts with the first figure. The clock
    // still reads zero after the three theme taps, and what was chosen before then is stored with
    // a deltaTime of 0.
    tap("finish_bt");
    open("night");
    tap("night_2_owl");
    open("night");
    open("night");
    EXPECT_TRUE(showsText("00:00:00:00"));

    place("chef", "park");
    wait(2000);
    place("doctor", "school");
    wait(1500);
    EXPECT_EQ(dressed("chef", "night")->child("mouth")->animationName(), "mouth_shut");
    EXPECT_EQ(dressed("doctor", "night")->child("mouth")->animationName(), "mouth_talk");
    EXPECT_TRUE(showsText("00:00:03:"));
    open("rain");
    tap("rain_3_water");
    wait(2500);
    shot("create_record");
    tap("rain_3_water");
    wait(700);
    lift("chef", "park");
    wait(500);
    finishRecording();
    shot("create_select");

    // Each deltaTime is the wait since the command before it. The owl and the night theme stand at
    // 0, and the rain effect comes 1000 ms after its theme because of the wait in open(). The
    // times add up to 8200 ms, which is when the replay below has to end.
    EXPECT_EQ(fileText(COMMANDS_FILE),
              R"([{"type":"ThemeCommand","deltaTime":0,"themeName":"night"},)"
              R"({"type":"ThemeAnimationCommand","deltaTime":0,"effectButtonIndex":1,"isAnimationPlaying":true},)"
              R"({"type":"EnterFigureCommand","deltaTime":0,"figure":"chef","location":"park"},)"
              R"({"type":"EnterFigureCommand","deltaTime":2000,"figure":"doctor","location":"school"},)"
              R"({"type":"ThemeCommand","deltaTime":1500,"themeName":"rain"},)"
              R"({"type":"ThemeAnimationCommand","deltaTime":1000,"effectButtonIndex":3,"isAnimationPlaying":true},)"
              R"({"type":"ThemeAnimationCommand","deltaTime":2500,"effectButtonIndex":3,"isAnimationPlaying":false},)"
              R"({"type":"ExitFigureCommand","deltaTime":700,"figure":"chef","location":"park"},)"
              R"({"type":"FinishCommand","deltaTime":500}])");
    EXPECT_THAT(events(EventKind::Analytics),
                ::testing::IsSupersetOf({"Create.Theme ThemeName=night", "Create.Theme.Effect Effect=night owl",
                                         "Create.Theme.Effect Effect=rain drops",
                                         "Create.Figure.Attached figure=doctor location=school"}));
    // Taken together, the four figures have just one such bone on the select menu.
    EXPECT_EQ(scene::bones("fireman_poping").size() + scene::bones("painter_poping").size() +
                  scene::bones("doctor_poping").size() + scene::bones("chef_poping").size(),
              1);

    chooseWatch();
    ASSERT_TRUE(until(5000, "record.mic"));
    const Milliseconds start = now();
    // The target is the middle of a window, so an event may come up to 160 ms late but not early:
    // 2000 passes from 2000 to 2160. An ASSERT inside a lambda leaves only the lambda, so after a
    // timeout the test goes on with the next expectation.
    const auto expectAt = [&](Milliseconds time, const std::function<bool()>& condition) {
        ASSERT_TRUE(until(10000, condition)) << time << ": " << onStage();
        EXPECT_NEAR(now() - start, time + 80, 80);
    };
    // A figure put on the board during the replay must not join the story; the stages expected
    // below have no painter.
    place("painter", "shop");
    expectAt(0, [] { return onStage() == "night chef@park" && effect("fx_owl") == "enter"; });
    expectAt(2000, [] { return onStage() == "night doctor@school chef@park"; });
    expectAt(3500, [] { return onStage() == "rain doctor@school chef@park"; });
    expectAt(4500, [] { return effect("fx_lens_drops") == "enter"; });
    // This must stay shorter than the 2500 ms between the drops' start and end, or the next
    // expectation would begin after its moment has passed.
    wait(2000);
    shot("create_watch");
    expectAt(7000, [] { return effect("fx_lens_drops") == "exit"; });
    expectAt(7700, [] { return onStage() == "rain doctor@school"; });
    expectAt(8200, [] { return onStage().empty() && !isSounding("record.mic"); });

    awaitSelectMenu();
    chooseRecord();
    EXPECT_EQ(onStage(), "day");
    // Entering the record screen discards the old voice before anything new is recorded.
    EXPECT_FALSE(runtime().storage().exists(VOICE_FILE));
    recordShortStory();
    chooseWatch();
    EXPECT_TRUE(until(5000, [] { return onStage() == "day chef@park"; }));
    EXPECT_EQ(fileText(COMMANDS_FILE),
              R"([{"type":"ThemeCommand","deltaTime":0,"themeName":"day"},)"
              R"({"type":"EnterFigureCommand","deltaTime":0,"figure":"chef","location":"park"},)"
              R"({"type":"FinishCommand","deltaTime":1000}])");
}

TEST_F(RecordAndWatchTest, TheVoiceFileIsBigEndianFloatsAndIsWhatTheSpeakerPlays)
{
    launchToRecordScreen();
    recordShortStory();

    const std::string bytes = fileText(VOICE_FILE);
    // The loop below reads four bytes at a time, so a rest would end up as a damaged last sample.
    ASSERT_EQ(bytes.size() % 4, 0);
    std::vector<float> samples;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t bits = 0;
        // The first byte ends up highest: 3F 80 00 00 becomes 0x3F800000, which is 1.0. The bytes
        // must be unsigned, since a negative char would set the upper bits of the sum.
        for (const unsigned char byte : bytes.substr(at, 4))
            bits = bits << 8 | byte;
        samples.push_back(std::bit_cast<float>(bits));
    }
    // Counts the upward crossings of zero, one for each period, and scales them to a second: 220
    // rises in 22050 samples give 440 Hz. One crossing more or less moves that result by 2 Hz, so
    // a short wave needs a wider tolerance.
    const auto pitchOf = [](const std::vector<float>& wave) {
        int rises = 0;
        for (std::size_t i = 1; i < wave.size(); ++i)
            rises += wave[i - 1] < 0 && wave[i] >= 0;
        return rises * 44100.0 / static_cast<double>(wave.size());
    };
    // The short story lasts 1000 ms, which is 44100 samples at the rate used above.
    EXPECT_NEAR(static_cast<double>(samples.size()), 44100, 2500);
    EXPECT_NEAR(pitchOf(samples), host::VirtualMicrophone::TONE_FREQUENCY, 2);
    EXPECT_LE(std::ranges::max(samples), 1);

    chooseWatch();
    ASSERT_TRUE(until(5000, "record.mic"));
    std::vector<float> heard;
    for (const StereoFrame& frame : host().listen(500))
        heard.push_back(frame.left);
    EXPECT_NEAR(pitchOf(heard), host::VirtualMicrophone::TONE_FREQUENCY, 5);
}

TEST_F(RecordAndWatchTest, NothingCountsAfterTheFinishButton)
{
    launchToRecordScreen();
    place("chef", "park");
    wait(500);
    // The places are measured while the buttons are on show, so that the later touches land there
    // even if the buttons have gone.
    const Rect finish = scene::bone("finish_bt").value().bounds;
    const Rect night = scene::bone("btn_night").value().bounds;
    tap("finish_bt");
    // The story is already on disk right after the tap. It is read here to prove that the later
    // touches and figures do not alter it.
    const std::string story = fileText(COMMANDS_FILE);

    touch(finish.center());
    touch(night.center());
    place("doctor", "shop");
    lift("chef", "park");
    EXPECT_EQ(onStage(), "");
    awaitSelectMenu();
    EXPECT_EQ(fileText(COMMANDS_FILE), story);
    EXPECT_THAT(events(EventKind::Analytics), Not(Contains(HasSubstr("doctor"))));
    EXPECT_EQ(events().count("Recording finished, switching to select menu"), 1);
}

TEST_F(RecordAndWatchTest, TheRecordScreenWaitsForAMicrophoneThatWorks)
{
    restart({.isOnline = true, .microphone = MicrophoneInput::Silent});
    launchToRecordScreen();
    place("chef", "park");
    open("snow");
    tap("finish_bt");
    wait(2000);

    EXPECT_EQ(events().count("CreateRecordViewController: Microphone state: Not Supported"), 1);
    // The theme button works without a microphone, but the chef was not taken and the finish
    // button ended nothing.
    EXPECT_EQ(onStage(), "snow");
    EXPECT_FALSE(runtime().storage().exists("stories"));
}

TEST_F(RecordAndWatchTest, AStoryThatCannotBePlayedClosesTheTelevision)
{
    launchToRecordScreen();
    recordShortStory();
    const std::string good = fileText(COMMANDS_FILE);
    // Works on a copy and replaces only the first match, so "day" hits the theme's name. The
    // searched text must occur in the story, or replace() throws.
    const auto damage = [&](const std::string& from, const std::string& to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };

    // No file at all, a text cut inside its first command, an empty list, unknown command types,
    // unknown names for theme, figure and place, and an effect button numbered 4.
    const std::vector<std::optional<std::string>> stories{
        std::nullopt,
        good.substr(0, 40),
        "[]",
        damage("ThemeCommand", "DanceCommand"),
        damage("EnterFigureCommand", "FigureCommand"),
        damage("day", "fog"),
        damage("chef", "pirate"),
        damage("park", "moon"),
        damage(R"("ThemeCommand")", R"("ThemeAnimationCommand","effectButtonIndex":4)")};
    int failures = 0;
    for (const std::optional<std::string>& story : stories) {
        story ? runtime().storage().save(COMMANDS_FILE, *story) : runtime().storage().removeFile(COMMANDS_FILE);
        chooseWatch();
        awaitSelectMenu();
        EXPECT_EQ(events().count("Failed to load the story"), ++failures) << story.value_or("no file");
    }
    // The story is rejected before its voice starts, so not even a moment of it is heard.
    EXPECT_THAT(events(EventKind::Sound), Not(Contains("record.mic")));
}

TEST_F(RecordAndWatchTest, SkippingClosesTheTelevisionAtAnyMomentAndLeavesNothingBehind)
{
    launchToRecordScreen();
    recordShortStory();

    std::vector<std::size_t> objects;
    // The second number is the running total of replays that have begun, not a count for the
    // round: skipping after 100 ms comes before the play command and leaves the total as it was,
    // while 2200 and 3200 ms each add one.
    for (const auto& [delay, replays] : {std::pair{100, 0}, {2200, 1}, {100, 1}, {3200, 2}}) {
        chooseWatch();
        wait(delay);
        tap("x_bt");
        EXPECT_FALSE(isSounding("record.mic"));
        EXPECT_EQ(onStage(), "");
        awaitSelectMenu();
        EXPECT_EQ(events().count("Executing play command"), replays);
        objects.push_back(stats().objects);
    }
    // The second round is the measure because it is the first in which a replay really began; what
    // that loaded once may stay.
    EXPECT_NEAR(objects.back(), objects[1], 5);
}

TEST_F(RecordAndWatchTest, EveryEffectHasItsButtonAndShowsItsThreeVariantsInTurn)
{
    const std::map<std::string, std::map<std::string, std::string>> effectsByButton{
        {"day", {{"day_2_rainbow", "fx_rainbow"}, {"day_1_bird", "fx_bird"}, {"day_3_sun", "fx_sun"}}},
        {"night", {{"night_2_owl", "fx_owl"}, {"night_3_moon", "fx_moon"}, {"night_1_star", "fx_star"}}},
        {"rain", {{"rain_1_lightning", "fx_lightning"}, {"rain_2_wind", "fx_wind"}, {"rain_3_water", "fx_lens_drops"}}},
        {"snow",
         {{"snow_2_pinguin", "fx_pinguin"}, {"snow_1_snowman", "fx_snowman"}, {"snow_3_snowing", "fx_snow_on_camera"}}},
    };
    launchToRecordScreen();
    for (const auto& [theme, effects] : effectsByButton) {
        open(theme);
        // The round before left one effect switched on, so this also shows that a change of theme
        // removes it.
        EXPECT_THAT(scene::bones("fx_*"), IsEmpty());
        for (const auto& [button, bone] : effects) {
            std::set<std::string> variants;
            for (int turn = 0; turn < 3; ++turn) {
                tap(button);
                ASSERT_TRUE(until(8000, [&bone = bone] { return effect(bone) == "idle"; })) << bone;
                // The full name is kept here, since effect() cuts off the variant that has to
                // differ between the turns.
                variants.emplace(scene::bone(bone)->object->childArmature()->animationName());
                tap(button);
                EXPECT_TRUE(until(5000, [&bone = bone] { return !scene::bone(bone); })) << bone;
            }
            EXPECT_EQ(variants.size(), 3) << bone;
        }
        tap(effects.begin()->first);
    }
}

TEST_F(RecordAndWatchTest, InEveryDressTheNewestFigureSpeaksAndTheOtherListensWithoutRepeating)
{
    launchToRecordScreen();
    place("doctor", "shop");
    place("painter", "park");
    for (const char* theme : {"night", "rain", "snow", "day"}) {
        tap(std::string("btn_") + theme);
        std::map<std::string, std::vector<std::string>> played;
        ASSERT_TRUE(until(30000, [&] {
            for (const std::string figure : {"doctor", "painter"}) {
                // The animation is sampled again and again, so a name is noted only when it
                // differs from the last one. The painter was placed last and is the speaker; four
                // changes that give four different names mean that no line came twice.
                const std::string_view now = dressed(figure, theme)->animationName();
                if (played[figure].empty() || played[figure].back() != now)
                    played[figure].emplace_back(now);
            }
            return played["painter"].size() == 4;
        })) << theme;
        EXPECT_THAT(played["painter"], UnorderedElementsAre("speak1", "speak2", "speak3", "speak4"));
        // The doctor may change more often than twice in that time, so his list is reduced to a
        // set.
        EXPECT_THAT(std::set(played["doctor"].begin(), played["doctor"].end()),
                    UnorderedElementsAre("listen2", "listen3"));
    }
}

TEST_F(RecordAndWatchTest, LeavingInTheMiddleOfARecordingReleasesTheMicrophoneAndTheVoice)
{
    launchToRecordScreen();
    std::vector<std::size_t> objects;
    for (int round = 0; round < 3; ++round) {
        open("rain");
        visit("chef", "park");
        wait(500);
        EXPECT_TRUE(host().microphone().isOpen());

        // Switching the board off pulls the app out of the recording without the finish button, so
        // the unfinished voice and story must not stay on disk.
        driver().setBoardOn(false);
        ASSERT_TRUE(until(10000, [this] { return currentScreen() == "ReconnectMode"; }));
        wait(1000);
        EXPECT_FALSE(host().microphone().isOpen());
        EXPECT_FALSE(isSounding("rain"));
        EXPECT_FALSE(runtime().storage().exists(VOICE_FILE));
        EXPECT_FALSE(runtime().storage().exists(COMMANDS_FILE));
        objects.push_back(stats().objects);

        driver().setBoardOn(true);
        ASSERT_TRUE(until(30000, "93_narration"));
        wait(600);
        tap("x_bt");
        awaitRecordScreen();
        ASSERT_TRUE(until(10000, [] { return !isToolbarOnShow(); }));
    }
    // The first round may load things that are kept, so the second and third are compared, and
    // they must match exactly.
    EXPECT_EQ(objects[2], objects[1]);
}

} // namespace

} // namespace lunko::testing
