/*
 * Checks that settings last across restarts, and what becomes of them when the stored file or the
 * disk is bad. Settings objects made in one session share their values in memory, so a fresh
 * object sees what another has set even if the write failed. Only restart() makes the values come
 * from the file again, which is why the tests call it before they judge what was saved. Several
 * tests damage the file directly in storage first.
 */
#include "library/settingsandservices/Settings.h"

#include "library/settingsandservices/SystemConfig.h"
#include "runtime/core/Error.h"
#include "runtime/storage/KeyValueStore.h"
#include "runtime/storage/Storage.h"
#include "support/FailingDisk.h"
#include "support/RuntimeTest.h"

#include <cerrno>
#include <filesystem>
#include <limits>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;

// The file behind a default Settings object. Tests that damage or block the store do it at this
// path.
const std::string STORE = "PRIVATE_LUNKO_SHARED_OBJECT_NAME.json";

class SettingsTest : public RuntimeTest {
protected:
    // A new object for each call, so an expectation cannot pass on something that a single object
    // remembers.
    static Ref<ISettings> settings() { return make<Settings>(); }

    static void expectFresh()
    {
        EXPECT_FALSE(settings()->appLaunched());
        EXPECT_FALSE(settings()->boardValidatedPassed());
        EXPECT_FALSE(settings()->isConsumerProfilePassed());
        EXPECT_FALSE(settings()->selectedLanguage());
        EXPECT_FALSE(settings()->consumerProfile());
        EXPECT_FALSE(settings()->boardSerialNumber());
        EXPECT_EQ(settings()->getGameLevelsUnlocked("CatcheMe"), 1);
    }

    /// A game's level in a store that holds this number for it, and its level once level 2 is unlocked.
    static std::pair<int, int> levelsFromStored(const std::string& number)
    {
        // The number goes into the JSON as raw text, so a test can store values that no int could
        // hold.
        runtime().storage().save("levels.json", R"({"GAMES_UNLOCKED_LEVELS": {"Clouds": )" + number + "}}");
        KeyValueStore store(runtime().storage(), "levels");
        const Ref<ISettings> settings = make<Settings>(store);
        const int stored = settings->getGameLevelsUnlocked("Clouds");
        // The setter keeps the higher level: a stored 3 stays 3, while an absent level, read as 1,
        // becomes 2.
        settings->setGameLevelsUnlocked("Clouds", 2);
        return {stored, settings->getGameLevelsUnlocked("Clouds")};
    }
};

TEST_F(SettingsTest, EverythingSurvivesARestartInAFileThatOnlyItsUserCanRead)
{
    const ConsumerProfileData profile{"ليلى", "3", "2022", "Sam", "sam@example.com", "Female", "true"};
    expectFresh();
    settings()->setAppLaunched();
    settings()->setSelectedLanguage("ar");
    settings()->setBoardValidatedPassed(true);
    settings()->setIsConsumerProfilePassed(true);
    settings()->setConsumerProfile(profile);
    settings()->setBoardSerialNumber("42");
    // Drops what is held in memory, so the values below have to come from the file.
    restart();

    EXPECT_TRUE(settings()->appLaunched());
    EXPECT_EQ(settings()->selectedLanguage(), "ar");
    EXPECT_TRUE(settings()->boardValidatedPassed());
    EXPECT_TRUE(settings()->isConsumerProfilePassed());
    EXPECT_EQ(settings()->consumerProfile(), profile);
    EXPECT_EQ(settings()->boardSerialNumber(), "BID 42");
    EXPECT_EQ(fs::status(runtime().storage().nativePath(STORE)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsTest, AGamesLevelNeverGoesDownForAnyUser)
{
    // Made before the levels are set, and still expected to see them.
    const Ref<ISettings> earlier = settings();
    settings()->setGameLevelsUnlocked("Clouds", 3);
    settings()->setGameLevelsUnlocked("Clouds", 2);
    settings()->setGameLevelsUnlocked("PainterPath", 2);
    EXPECT_EQ(earlier->getGameLevelsUnlocked("Clouds"), 3);
    EXPECT_EQ(earlier->getGameLevelsUnlocked("PainterPath"), 2);
    EXPECT_EQ(earlier->getGameLevelsUnlocked("RecipeRace"), 1);
}

TEST_F(SettingsTest, AnUnreadableStoreIsSetAsideAndReadsAsEmpty)
{
    // One text breaks off in the middle of a value, and another is valid JSON but a list instead
    // of an object.
    for (const char* broken : {R"({"WAS_LAUNCHED": tr)", "", "[]"}) {
        runtime().storage().save(STORE, broken);
        restart();
        expectFresh();
        // The bytes are kept unchanged beside the store, and each round replaces the copy of the
        // round before.
        EXPECT_EQ(runtime().storage().read(STORE + ".unreadable"), broken);
    }
}

TEST_F(SettingsTest, ValuesOfTheWrongTypeReadAsAbsent)
{
    // Each value is valid JSON of the wrong type for its key. A getter has to answer as if the key
    // were missing, so the level "many" reads as 1, and must not throw.
    runtime().storage().save(STORE, R"({"WAS_LAUNCHED": "yes", "SELECTED_LANGUAGE_KEY": 1, "CONSUMER_PROFILE_KEY": [],
                                        "GAMES_UNLOCKED_LEVELS": {"CatcheMe": "many"}})");
    expectFresh();
}

TEST_F(SettingsTest, ALevelThatIsNoWholeNumberWithinRangeReadsAsAbsent)
{
    // These lie just outside the range of int or of 64 bits, far beyond both, below zero, or
    // between two whole numbers. A careless conversion could turn them into believable levels:
    // 18446744073709551615 cut to an int is -1. Each has to read as 1, and unlocking level 2 then
    // gives 2.
    for (const char* number : {"1e300", "-1e300", "1e10", "2.5", "-1", "2147483648", "-2147483649",
                               "9223372036854775808", "-9223372036854775808", "18446744073709551615"})
        EXPECT_EQ(levelsFromStored(number), std::pair(1, 2)) << number;
    // JSON holds this as a floating-point number, but it has no fraction, so it counts.
    EXPECT_EQ(levelsFromStored("3.0"), std::pair(3, 3));
    constexpr int LARGEST = std::numeric_limits<int>::max();
    EXPECT_EQ(levelsFromStored(std::to_string(LARGEST)), std::pair(LARGEST, LARGEST));
    EXPECT_EQ(levelsFromStored("0"), std::pair(0, 2)) << "a level of 0 counts as none once a level is unlocked";
}

TEST_F(SettingsTest, AWriteThatFailsHoldsForTheSessionAndOnlyGoesToTheLog)
{
    settings()->setSelectedLanguage("fr");
    runtime().storage().removeFile(STORE);
    // Puts a folder with a file in it where the store belongs, so the new file cannot be moved
    // into place.
    runtime().storage().save(STORE + "/in the way", "");
    settings()->setSelectedLanguage("de");
    EXPECT_EQ(settings()->selectedLanguage(), "de");
    EXPECT_EQ(events().count("WARNING Settings: The settings hold SELECTED_LANGUAGE_KEY for this session only. Cannot "
                             "replace " +
                             runtime().storage().nativePath(STORE)),
              1);

    // With the way clear, the next write of a different key saves the whole store, including the
    // language that was held in memory.
    runtime().storage().removeDirectory(STORE);
    settings()->setBoardValidatedPassed(true);
    restart();
    EXPECT_EQ(settings()->selectedLanguage(), "de") << "a write that gets through takes the others along";
}

TEST_F(SettingsTest, AWriteWhoseFolderCannotBeSyncedIsSavedAndTheLogSaysSo)
{
    const std::string folder = runtime().storage().nativePath("");
    {
        // The fault applies to syncing the folder, after the new file has taken its place. The
        // block ends the disk object before the log is read and the device restarts.
        FailingDisk disk(folder, FailingDisk::Reach::ItselfOnly);
        disk.fail({.sync = EIO});
        settings()->setSelectedLanguage("de");
    }
    EXPECT_EQ(events().count("WARNING Settings: The settings saved SELECTED_LANGUAGE_KEY, but a power cut may still "
                             "undo it. Cannot sync " +
                             folder + ": Input/output error"),
              1);
    // The saved value must not be reported as lost, which is the message for a write that did not
    // replace the file.
    EXPECT_EQ(events().count("session only"), 0);
    restart();
    EXPECT_EQ(settings()->selectedLanguage(), "de");
}

TEST_F(SettingsTest, ADesktopGetsTheSimulatorAndAPhoneTheBoard)
{
    for (const auto& [kind, toyType] :
         {std::pair{DeviceKind::Desktop, "simulator"}, {DeviceKind::Android, "ble"}, {DeviceKind::Ios, "ble"}}) {
        restart({.kind = kind});
        EXPECT_EQ(SystemConfig::toyType(), toyType);
    }
}

} // namespace
} // namespace lunko::testing
