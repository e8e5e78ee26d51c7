#include "GameJourney.h"
#include "edition/storiesmode/StoriesModeConfigurationsProvider.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Storage.h"
#include "support/FailingDisk.h"

#include <cerrno>
#include <cstring>

namespace lunko::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr const char* SETTINGS_FILE = "PRIVATE_LUNKO_SHARED_OBJECT_NAME.json";

struct Fault {
    const char* name;
    FailingDisk::Errors errors;
    /// What the system says of the first failure of a save.
    int reported;

    friend std::ostream& operator<<(std::ostream& out, const Fault& fault) { return out << fault.name; }
};

const Fault FAULTS[] = {
    {"TheDiskIsFull", {.write = ENOSPC, .sync = EIO}, ENOSPC},
    {"EverySyncFails", {.sync = EIO}, EIO},
};

/// The disk fails from just after the first run, and the child plays on: through the connection, the main menu, the
/// tutorial, every mode and a game's first level, and a later start.
class FullDiskJourney : public GameJourney, public ::testing::WithParamInterface<Fault> {
protected:
    FullDiskJourney() : GameJourney(PAINTER_PATH) {}

    void playAStory()
    {
        chooseMode(Mode::Stories);
        require(until(5000, "80_start"));
        const auto& [figure, location] = StoriesModeConfigurationsProvider::STORIES[0];
        visit(figure, location);
        require(until(10000, [] { return runtime().stage().windows().numChildren() > 0; }));
        wait(3000);
    }

    /// Records a story, which cannot be written, and watches it, which leads back to the select menu.
    void recordAndWatch()
    {
        chooseMode(Mode::Create);
        require(until(10000, "93_narration"));
        wait(600);
        tap("x_bt");
        require(untilSeen(5000, "create_record", "create_idle"));
        place("chef", "park");
        wait(2000);
        tap("finish_bt");
        require(untilSeen(60000, "create_select", "idle"));
        lift("chef", "park");
        tap("watch_bt");
        require(untilSeen(5000, "create_watch", "open_screen"));
        require(untilSeen(10000, "create_select", "idle"));
    }

    void watchAVideo()
    {
        chooseMode(Mode::Videos);
        require(until(5000, "96_PlaceCharacter"));
        place("doctor", "park");
        require(until(6000, "begin get playlist"));
        wait(3000);
        lift("doctor", "park");
    }

    void winTheFirstLevel()
    {
        chooseMode(Mode::Games);
        require(until(5000, "25_start"));
        startGame();
        skipOpening();
        chooseLevel(1);
        winPainterPathsFirstLevel();
    }
};

TEST_P(FullDiskJourney, PlayGoesOnAndWhatCannotBeSavedHoldsForTheSession)
{
    install();
    const std::string settings = runtime().storage().read(SETTINGS_FILE);
    FailingDisk disk(runtime().storage().nativePath(""));
    disk.fail(GetParam().errors);

    // The connection saves the board, and the first main menu that the application has been launched.
    launchToMainMenu();
    press();
    require(until(10000, "MainTutorial"));
    playTutorial();
    playAStory();
    recordAndWatch();
    watchAVideo();
    winTheFirstLevel();
    EXPECT_THAT(events(EventKind::Log),
                Contains(AllOf(HasSubstr("WARNING Settings"), HasSubstr(std::strerror(GetParam().reported)))));

    restart();
    launchToMainMenu();
    EXPECT_EQ(runtime().storage().read(SETTINGS_FILE), settings);
    EXPECT_EQ(unlockedLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDiskJourney, ::testing::ValuesIn(FAULTS), ::testing::PrintToStringParamName());

} // namespace
} // namespace lunko::testing
