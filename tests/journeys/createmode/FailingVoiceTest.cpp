/*
 * Records and replays stories while the disk refuses the voice file or the whole stories folder,
 * and checks that the figures are recorded all the same. FAULTS pairs each disk error with the
 * warning it must cause, and the parameterised suite runs one journey for each pair. The
 * FailingDisk is armed before the record screen is launched and stays armed until the test ends,
 * so a second recording meets the same error.
 */
#include "createmode/CreateJourney.h"
#include "runtime/Runtime.h"
#include "runtime/storage/Storage.h"
#include "support/FailingDisk.h"

#include <cerrno>

namespace lunko::testing {

namespace {

using ::testing::HasSubstr;

struct VoiceFault {
    const char* name;
    FailingDisk::Errors errors;
    /// The warning that the first failure gives.
    const char* warning;

    // GoogleTest takes the printed value as the last part of the test's name, so a name may hold
    // only letters, digits and underscores and must differ from the others.
    friend std::ostream& operator<<(std::ostream& out, const VoiceFault& fault) { return out << fault.name; }
};

const VoiceFault FAULTS[] = {
    {"AReadOnlyFile", {.open = EROFS}, "The recording goes on without a voice. Cannot open "},
    {"AFullDisk", {.write = ENOSPC}, "The recording is cut short. Cannot write "},
    {"AWriteThatFailsLate", {.close = EIO}, "The end of the voice may be lost. Cannot close "},
};

class FailingVoiceTest : public CreateJourney {
protected:
    static std::string commands() { return runtime().storage().read(COMMANDS_FILE); }

    /// From the record screen to the select menu: the chef in the park, and two seconds later the doctor at school.
    void recordTwoFigures()
    {
        place("chef", "park");
        wait(2000);
        EXPECT_EQ(onStage(), "day chef@park");
        place("doctor", "school");
        wait(1500);
        EXPECT_EQ(onStage(), "day doctor@school chef@park");
        // The waits add up to 3500 ms, so the text ends after the seconds and leaves the fraction
        // open.
        EXPECT_TRUE(showsText("00:00:03:"));
        finishRecording();
        lift("chef", "park");
        lift("doctor", "school");
    }

    std::size_t warnings(std::string_view warning) const
    {
        return events().count("WARNING FileSoundRecorder: " + std::string(warning));
    }
};

TEST_F(FailingVoiceTest, OnAReadOnlyFolderTheFiguresAreRecordedThoughTheStoryCannotBeKept)
{
    FailingDisk disk(runtime().storage().nativePath("stories"));
    // The error covers the folder, so the story file fails along with the voice, and watching has
    // nothing to load.
    disk.fail({.open = EROFS});
    launchToRecordScreen();
    recordTwoFigures();
    EXPECT_EQ(warnings(FAULTS[0].warning), 1);
    EXPECT_EQ(events().count("Failed to write the story"), 1);

    chooseWatch();
    awaitSelectMenu();
    EXPECT_EQ(events().count("Failed to load the story"), 1);
}

/// Only the voice file fails, so that the story is saved: it plays as if the microphone had been quiet from there.
class FailingVoiceFileTest : public FailingVoiceTest, public ::testing::WithParamInterface<VoiceFault> {};

TEST_P(FailingVoiceFileTest, TheStoryIsRecordedAndPlaysWithTheVoiceThereIs)
{
    FailingDisk disk(runtime().storage().nativePath(VOICE_FILE));
    disk.fail(GetParam().errors);
    launchToRecordScreen();
    recordTwoFigures();
    // The figures are lifted after the finish, so there are no exit commands, and the times are
    // the two waits, 2000 and 1500, whatever became of the voice.
    EXPECT_EQ(commands(), R"([{"type":"ThemeCommand","deltaTime":0,"themeName":"day"},)"
                          R"({"type":"EnterFigureCommand","deltaTime":0,"figure":"chef","location":"park"},)"
                          R"({"type":"EnterFigureCommand","deltaTime":2000,"figure":"doctor","location":"school"},)"
                          R"({"type":"FinishCommand","deltaTime":1500}])");
    EXPECT_EQ(warnings(GetParam().warning), 1);

    chooseWatch();
    EXPECT_TRUE(until(5000, [] { return onStage() == "day chef@park"; }));
    EXPECT_TRUE(until(3000, [] { return onStage() == "day doctor@school chef@park"; }));
    awaitSelectMenu();
    EXPECT_EQ(events().count("Failed to load the story"), 0);

    // Each recording tries the disk again.
    chooseRecord();
    recordShortStory();
    EXPECT_THAT(commands(), HasSubstr(R"("figure":"chef","location":"park"},{"type":"FinishCommand")"));
    // The count runs over the whole test: one warning for each recording, not one for each failed
    // write.
    EXPECT_EQ(warnings(GetParam().warning), 2);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingVoiceFileTest, ::testing::ValuesIn(FAULTS),
                         ::testing::PrintToStringParamName());

} // namespace

} // namespace lunko::testing
