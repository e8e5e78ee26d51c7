/*
 * Starts the application on a disk that refuses to delete, write or sync, and checks that the
 * download screen offers a retry until the step goes through. The faults of the table are put
 * below a folder while old content waits to be cleared; a separate test refuses just the deletion
 * of the version file during an update. In each test the content is installed and prepared before
 * the disk begins to fail, and fail({}) later makes it work again, so that a retry or a new start
 * can finish.
 */
#include "AppJourney.h"
#include "installation/Installation.h"
#include "runtime/storage/Storage.h"
#include "support/FailingDisk.h"
#include "tools/server/Server.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <optional>

namespace lunko::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Stands for old content: once it is gone, the clearing has run.
const std::string STALE_FILE = CONTENT_ROOT + "stale.txt";

struct Fault {
    // Becomes part of the test's name through operator<< and PrintToStringParamName, so it may
    // hold only letters, digits and underscores.
    const char* name;
    /// Below the storage's root.
    std::string folder;
    // Steps that are not named in the braces go on working.
    FailingDisk::Errors errors;
    /// What the system says of the step that fails.
    const char* reported;

    friend std::ostream& operator<<(std::ostream& out, const Fault& fault) { return out << fault.name; }
};

// The first fault stops the clearing at the deletion. The second has an empty folder, so it covers
// the whole storage; there files can be deleted, but the sync fails.
const Fault FAULTS[] = {
    {"TheContentFolderIsReadOnly",
     CONTENT_ROOT,
     {.open = EROFS, .write = EROFS, .sync = EROFS, .remove = EROFS},
     "Cannot delete"},
    {"EverySyncFails", "", {.sync = EIO}, "Cannot sync"},
};

/// Since the journal was last cleared.
void expectNoListFetched(tools::Server& server)
{
    // "metadata" matches the lists and the items' own metadata alike, while a request for
    // version.json is allowed.
    for (const auto& request : server.journal().entries())
        EXPECT_THAT(request["path"].get<std::string>(), Not(HasSubstr("metadata")));
}

/// The version file is gone, as an update that was broken off leaves it, so the start clears the content first, on a
/// disk that refuses it.
class FailingStartJourney : public AppJourney, public ::testing::WithParamInterface<Fault> {
protected:
    /// Until the download screen offers its retry.
    void startOnTheFailingDisk()
    {
        install();
        runtime().storage().removeFile(CONTENT_ROOT + "version.json");
        // Must be written before the disk fails, since a read-only folder would refuse it.
        runtime().storage().save(STALE_FILE, "left by an older content");
        disk.emplace(runtime().storage().nativePath(GetParam().folder));
        disk->fail(GetParam().errors);
        launch();
        require(untilSeen(60000, "loader", "retry"));
    }

    long reportedFailures() const
    {
        // Both parts must be on the same line, so a warning about another step does not count.
        return std::ranges::count_if(events(EventKind::Log), [](const std::string& line) {
            return line.find("WARNING") != std::string::npos && line.find(GetParam().reported) != std::string::npos;
        });
    }

    std::optional<FailingDisk> disk;
};

TEST_P(FailingStartJourney, TheDownloadScreenOffersItsRetryAndTheNextStartOnAWorkingDiskGoesOnToTheMainMenu)
{
    startOnTheFailingDisk();
    EXPECT_THAT(events(EventKind::Analytics).back(), HasSubstr("Download.File.Fail"));
    const long failures = reportedFailures();
    EXPECT_GE(failures, 1);

    tap("loader");
    // Seeing "error" first shows that the "retry" after it belongs to the second attempt and is
    // not left from the first.
    ASSERT_TRUE(untilSeen(60000, "loader", "error"));
    ASSERT_TRUE(untilSeen(60000, "loader", "retry"));
    EXPECT_GT(reportedFailures(), failures) << "the retry tries again";

    disk->fail({});
    restart();
    launch();
    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    EXPECT_TRUE(runtime().storage().exists(CONTENT_ROOT + "version.json"));
    // The version file was still missing, so the new start had to clear the content again, this
    // time with success.
    EXPECT_FALSE(runtime().storage().exists(STALE_FILE));
}

TEST_P(FailingStartJourney, ARetryOnceTheDiskWorksClearsTheOldContentAndALaterRetryResumesTheDownload)
{
    startOnTheFailingDisk();
    disk->fail({});
    // Now the server fails instead of the disk, which stops the download after the clearing and
    // leaves something to resume.
    server().route("GET", ".*/languages/toolbar/en/88_stories.mp3", [](auto&, auto& answer) { answer.status = 500; });
    tap("loader");
    ASSERT_TRUE(until(60000, "Download.File.Fail module=Language"));
    EXPECT_FALSE(runtime().storage().exists(STALE_FILE));

    // Once the step has gone through, a retry resumes the download.
    server().resetRoutes();
    // Drops the requests of the first retry, which did fetch lists, so that the check below sees
    // the second one alone.
    server().journal().clear();
    // The test has waited for the analytics event but not for the loader, so this tap allows time
    // for it to be ready.
    tapWithin(60000, "loader");
    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    expectNoListFetched(server());
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingStartJourney, ::testing::ValuesIn(FAULTS), ::testing::PrintToStringParamName());

using FailingUpdateJourney = AppJourney;

TEST_F(FailingUpdateJourney, AVersionFileThatCannotBeDeletedHoldsTheUpdateBackUntilARetryDeletesIt)
{
    const std::string versionFile = CONTENT_ROOT + "version.json";
    install();
    // Read while the file is still there; the same document serves as the server's answer and as
    // the expected result.
    nlohmann::json version = nlohmann::json::parse(runtime().storage().read(versionFile));
    version["contentversion"] = version["contentversion"].get<int>() + 1;
    server().route("GET", ".*/version.json",
                   [newer = version.dump()](auto&, auto& answer) { answer.set_content(newer, "application/json"); });
    FailingDisk disk(runtime().storage().nativePath(versionFile));
    // The file can still be read and written; just its deletion is refused.
    disk.fail({.remove = EROFS});
    launch();
    ASSERT_TRUE(untilSeen(60000, "loader", "retry"));
    EXPECT_EQ(events(EventKind::Analytics).back(), "Download.File.Fail module=Storage");
    // The update must not begin while the old version file stands, or a break in the middle would
    // leave it vouching for half-changed content.
    expectNoListFetched(server());

    disk.fail({});
    tap("loader");
    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    // Compares the parsed documents, so spacing and the order of keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(runtime().storage().read(versionFile)), version);
}

} // namespace
} // namespace lunko::testing
