/*
 * Checks where log entries, error reports and mails end up. LogManager holds one current logger
 * that the tests swap for a file logger, and ErrorTracker writes through it, reports to analytics
 * and mails the log. Results are read back from three places: the recorded events, the log file in
 * storage and the test server's journal. The file logger has to be installed before logFile() is
 * read, and mails() waits before it looks, because mails travel in the background.
 */
#include "edition/settings/LunkoTownAppseeSettings.h"
#include "library/settingsandservices/logging/ErrorTracker.h"
#include "library/settingsandservices/logging/FileTraceLogger.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/display/Stage.h"
#include "support/ErrorOf.h"
#include "support/RuntimeTest.h"
#include "tools/server/Server.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

constexpr const char* LOG_FILE = "logging/log.txt";

struct Toolbar {};
// Made once, before a test installs a file logger, so an entry has to look up the current logger
// when it is written. The type argument gives the entries their name "Toolbar".
const auto LOGGER = LogManager::getLogger<Toolbar>();

struct BoardInfo final : IBoardInfoTracker {
    void trackBoardInfo(const std::string& serialNumber) override { stored = "BID " + serialNumber; }
    std::optional<std::string> boardSerialNumber() const override { return stored; }

    std::optional<std::string> stored;
};

class LoggingTest : public RuntimeTest {
protected:
    LoggingTest() : RuntimeTest({.isOnline = true, .mailApiKey = "key-0123456789abcdef0123456789abcdef"}) {}

    static void installFileLogger() { LogManager::setLogger(make<FileTraceLogger>(LOG_FILE)); }
    static std::string logFile() { return runtime().storage().read(LOG_FILE); }

    std::vector<nlohmann::json> mails()
    {
        wait(100);
        return server().journal().entries();
    }

    // Without an argument the tracker gets a board that has no serial number yet. Pass a board of
    // your own to give it a number later.
    Ref<IErrorTracker> makeTracker(const Ref<BoardInfo>& board = make<BoardInfo>())
    {
        installFileLogger();
        return make<ErrorTracker>(board, make<AppseeAnalyticsService>(make<LunkoTownAppseeSettings>()), make<Clock>());
    }
};

TEST_F(LoggingTest, EntriesGoToTheConsoleAndThenToAFileThatEveryStartEmpties)
{
    runtime().storage().save(LOG_FILE, "the run before");
    // Without arguments the braces stay as they are. The warning below fills them by index, so
    // "{1}\n{0}" with 1.5 and "ratio" becomes "ratio\n1.5".
    LOGGER.debug("early {0}");
    EXPECT_EQ(errorOf([] { LogManager::sendEmail(); }), "Trace logger does not support sending email");
    installFileLogger();
    LOGGER.warning("{1}\n{0}", 1.5, "ratio");

    EXPECT_THAT(events(EventKind::Log), ElementsAre("DEBUG Toolbar: early {0}\n", "WARNING Toolbar: ratio\n1.5\n"));
    // The pattern has to match the whole file, so it also proves that neither the text of the run
    // before nor the early entry is in it.
    EXPECT_THAT(logFile(), MatchesRegex("\\[WARNING\\] 0[12] Jun 2026 [0-9:]+ Toolbar: ratio\n1\\.5\n"));
}

TEST_F(LoggingTest, TheMailCarriesTheLogSoFarAndTheLogGoesOn)
{
    installFileLogger();
    LOGGER.error("before");
    // Taken before the mail goes out. The attachment must have exactly this size although another
    // entry follows at once, so the log is captured within the call.
    const std::string mailed = logFile();
    LogManager::sendEmail("");
    LOGGER.error("after");

    const auto sent = mails();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["fields"]["subject"], "Lunko ERROR Occurred");
    EXPECT_THAT(sent[0]["fields"]["to"], MatchesRegex("Lunko Logger <.+>"));
    EXPECT_THAT(sent[0]["fields"]["text"], MatchesRegex("Version: [0-9.]+\\.\nTimestamp: .+\\."));
    EXPECT_EQ(sent[0]["files"], nlohmann::json::array({{{"name", "log.txt"}, {"size", mailed.size()}}}));
    EXPECT_EQ(events().count("Failed to send log"), 0);
    EXPECT_THAT(logFile(), ::testing::AllOf(::testing::StartsWith(mailed), EndsWith("after\n")));
}

TEST_F(LoggingTest, AFailedMailShowsOnTheConsoleOnly)
{
    // The first device is online but has no mail key, the second has a key but does not ask to be
    // online. Their complaints differ after the common beginning.
    for (const auto& [device, complaint] :
         {std::pair{TestDevice{.isOnline = true}, "Failed to send log. No user credentials were provided"},
          {TestDevice{.mailApiKey = "secret"}, "Failed to send log. "}}) {
        restart(device);
        installFileLogger();
        LOGGER.debug("before");
        LogManager::sendEmail();
        ASSERT_TRUE(until(1000, complaint));
        LOGGER.debug("after");
        // Two lines and nothing else: a complaint written to the file would add a third.
        EXPECT_THAT(logFile(), MatchesRegex("[^\n]*before\n[^\n]*after\n"));
        EXPECT_EQ(events().count("secret"), 0);
    }
    EXPECT_TRUE(mails().empty());
}

TEST_F(LoggingTest, LoggingOutlivesAFileThatCannotBeWritten)
{
    // A plain file takes the name of the folder, so logging/log.txt cannot be created. Neither the
    // installation nor the entries may throw.
    runtime().storage().save("logging", "a file where the folder should be");
    installFileLogger();
    LOGGER.debug("one");
    LogManager::sendEmail();
    LOGGER.debug("two");
    EXPECT_EQ(events().count("DEBUG Toolbar"), 2);
    EXPECT_EQ(events().count("Failed to send log. "), 1);
}

TEST_F(LoggingTest, EveryErrorIsLoggedButARunOfOneIdIsReportedOnce)
{
    const auto tracker = makeTracker();
    // A run ends with a pause or another id. The third error comes 3000 ms after the first but
    // 1500 ms after the second and is still held back, so the pause counts from the last error,
    // not the last report. After 2000 ms id 0 is reported again, and ids 5 and 0 are reported
    // because each differs from the one before: six entries, four reports.
    const std::tuple<Milliseconds, const char*, int> errors[] = {
        {0, "first", 0},        {1500, "same id", 0}, {1500, "still the run", 0},
        {2000, "after two", 0}, {1, "another id", 5}, {1, "back again", 0},
    };
    for (const auto& [delay, message, id] : errors) {
        wait(delay);
        tracker->trackUncaughtError({.name = "Error", .message = message, .id = id}, 800, 600);
    }
    EXPECT_EQ(events().count("ERROR ErrorTracker: UNCAUGHT ERROR "), 6);
    EXPECT_THAT(events(EventKind::Analytics),
                ElementsAre("Error errorText=first ErrorID=0", "Error errorText=after two ErrorID=0",
                            "Error errorText=another id ErrorID=5", "Error errorText=back again ErrorID=0"));
    EXPECT_EQ(mails().size(), 4u);
}

TEST_F(LoggingTest, TheMailsSubjectNamesTheBuildTheErrorAndTheBoard)
{
    const std::string lunko = SystemConfig::isTargetDebug() ? "Lunko DEBUG" : "Lunko PRODUCTION";
    const auto board = make<BoardInfo>();
    const auto tracker = makeTracker(board);
    tracker->trackUnknownError("a text", "7", 800, 600);
    EXPECT_EQ(mails().at(0)["fields"]["subject"], lunko + " ERROR 7 Occurred");
    // The sizes agree because the error is logged before the log is attached, and nothing is
    // logged after that.
    EXPECT_EQ(mails().at(0)["files"][0]["size"], logFile().size());
    EXPECT_THAT(logFile(), EndsWith("UNCAUGHT ERROR a text\n"));

    // The tracker shares this board, so a number that arrives after the tracker was made still
    // reaches the next subject, as "BID 42".
    board->trackBoardInfo("42");
    tracker->trackUnknownError("a text", "8", 800, 600);
    EXPECT_EQ(mails().at(1)["fields"]["subject"], lunko + " ERROR 8 Occurred for BID 42");
    // Two errors have been tracked by now, yet a debug build shows a single box, since later
    // errors go into the first one.
    EXPECT_EQ(runtime().stage().overlay().numChildren(), SystemConfig::isTargetDebug() ? 1 : 0);
}

TEST_F(LoggingTest, AnErrorBeforeThereIsATrackerIsLogged)
{
    installFileLogger();
    ErrorTracker::logUntrackedError({.name = "IoError", .message = "too early"});
    EXPECT_THAT(logFile(), HasSubstr("UNCAUGHT ERROR too early\n\nIoError"));
}

TEST_F(LoggingTest, TheErrorBoxTakesOverTheOverlayAndGathersErrors)
{
    Sprite& overlay = runtime().stage().overlay();
    const auto simulator = overlay.addChild(make<Sprite>());
    ErrorTextBox box;
    box.append("one", 800, 600);
    box.append("two", 800, 600);

    // The first append clears the overlay, and the second adds its text to the same field without
    // repeating the heading.
    EXPECT_FALSE(simulator->isOnStage());
    ASSERT_EQ(overlay.numChildren(), 1);
    EXPECT_EQ(dynamic_cast<TextField&>(*overlay.getChildAt(0)->contents().back()).text(), "UNCAUGHT ERROR onetwo");
}

} // namespace
} // namespace lunko::testing
