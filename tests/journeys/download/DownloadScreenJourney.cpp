/*
 * Plays the download screen through server errors, an unreadable list and failed syncs, and checks
 * that the application still reaches the main menu. A test installs the content, spoils the
 * storage or sets up the server, and then launches, since the start decides from what it finds
 * there whether to download. What the application did is read from the loader's animation, the
 * analytics events, the ".done" markers beside the files and the server's journal of requests. A
 * fault stays until the test lifts it, which must come before the tap or press that is meant to
 * succeed.
 */
#include "AppJourney.h"
#include "edition/storiesmode/StoriesModeConfigurationsProvider.h"
#include "installation/Installation.h"
#include "library/settingsandservices/localization/LocalizationService.h"
#include "library/util/Text.h"
#include "runtime/inject/Injector.h"
#include "runtime/storage/Storage.h"
#include "support/FailingDisk.h"
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <nlohmann/json.hpp>

#include <cerrno>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class DownloadScreenJourney : public AppJourney {
protected:
    /// The server offers content one version newer than the device's, with nothing in it changed.
    void offerANewerVersion()
    {
        // Reads the installed version file, so install() must have run and the file must still be
        // there. An installed contentversion of 7 is answered with 8.
        nlohmann::json version = nlohmann::json::parse(runtime().storage().read(CONTENT_ROOT + "version.json"));
        version["contentversion"] = version["contentversion"].get<int>() + 1;
        // The answer is captured by value because the route outlives this function.
        server().route("GET", ".*/version.json", [newer = version.dump()](auto&, auto& answer) {
            answer.set_content(newer, "application/json");
        });
    }
};

TEST_F(DownloadScreenJourney, AChildPlaysThroughAnOutageRetriesAndGoesOnToTheMainMenu)
{
    install();
    runtime().storage().removeFile("com/orvix/lunkotown/version.json");
    // A start without a version file clears the old content, so this narration is asked for again
    // although install() had put it there.
    server().route("GET", ".*/languages/toolbar/en/88_stories.mp3", [](auto&, auto& answer) { answer.status = 500; });
    launch();
    ASSERT_TRUE(until(60000, "Download.Start"));

    for (const char* circle : {"circle_a", "circle_b2", "circle_c", "circle_d2", "circle_e"})
        tapWithin(3000, circle);
    ASSERT_TRUE(untilSeen(5000, "download_screen", "safari_game"));
    // The failure is awaited after the circles, so the child's play is seen to go on while the
    // download is in trouble.
    ASSERT_TRUE(untilSeen(60000, "loader", "retry"));
    EXPECT_EQ(events(EventKind::Analytics).back(), "Download.File.Fail module=Language");
    EXPECT_FALSE(scene::bone("v_btn"));

    // The route must go before the tap, or the retry would meet the same 500.
    server().resetRoutes();
    tap("loader");
    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    // Exactly one, so the attempt that failed must not have reported itself complete.
    EXPECT_EQ(std::ranges::count(events(EventKind::Analytics), "Download.Complete"), 1);
    EXPECT_FALSE(scene::armature("download_screen"));
}

TEST_F(DownloadScreenJourney, AnUpdateOverAListThatCannotBeReadGoesOnToTheMainMenu)
{
    const std::string list = CONTENT_ROOT + "storiesmode/stories/en_storiesmetadata.json";
    // Cut off in the middle of a key, so that it cannot be parsed.
    const std::string broken = R"({"stories": {"chef_sch)";
    install();
    runtime().storage().save(list, broken);
    // Gives the start a reason to download, as the installed version file is still in place.
    offerANewerVersion();
    launch();
    ASSERT_TRUE(until(60000, "Download.Start"));

    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    EXPECT_THAT(events(EventKind::Analytics), Not(Contains(HasSubstr("Download.File.Fail"))));
    // The bytes that could not be read are kept beside the list under another name.
    EXPECT_EQ(runtime().storage().read(list + ".unreadable"), broken);
    // ".mp" matches both .mp3 and .mp4, so neither sounds nor clips may be requested.
    for (const auto& request : server().journal().entries())
        EXPECT_THAT(request["path"].get<std::string>(), Not(HasSubstr(".mp"))) << "the stories' files are all there";
}

TEST_F(DownloadScreenJourney, FilesWhoseSyncFailedInAnUpdateAreFetchedAgainBeforeTheVersionFile)
{
    install();
    // The device has forgotten a story whose clip went missing, so the update walks that story's files again.
    const StoriesModeConfigurationsProvider::Story first = StoriesModeConfigurationsProvider::STORIES[0];
    const std::string name = substitute("{0}_{1}", first.figure, first.location);
    const std::string story = "stories/" + name + "/";
    // The device keeps below "storiesmode/" what the server has directly below its version folder,
    // hence the two forms of the path.
    const std::string folder = CONTENT_ROOT + "storiesmode/" + story;
    // The story's files that are marked as whole, by their paths on the server, with their markers.
    std::map<std::string, std::string> markers;
    for (const fs::path& file : tools::findFiles(runtime().storage().nativePath(folder), ""))
        if (file.extension() == ".done")
            markers[story + (file.parent_path() / file.stem()).string()] = folder + file.string();
    // With a single marked file the test could not tell the clip from the files that were already
    // there.
    ASSERT_GT(markers.size(), 1u);
    const nlohmann::json document = nlohmann::json::parse(runtime().storage().read(folder + "metadata.json"));
    const std::string clip = folder + "video/" + document["video"].get<std::string>() + ".mp4";
    const std::string list = CONTENT_ROOT + "storiesmode/stories/en_storiesmetadata.json";
    nlohmann::json stories = nlohmann::json::parse(runtime().storage().read(list));
    stories["stories"].erase(name);
    runtime().storage().save(list, stories.dump());
    // No newer version is offered here; the list without its marker is what makes the start
    // download. The clip loses its marker too, so that it is really written anew.
    for (const std::string& file : {list + ".done", clip, clip + ".done"})
        runtime().storage().removeFile(file);

    // Each sync below the story's folder fails, the clip's among them, whose bytes have just been written.
    FailingDisk disk(runtime().storage().nativePath(folder));
    // Opening, writing and deleting still work, so the markers can be removed while the syncs
    // fail.
    disk.fail({.sync = EIO});
    launch();
    ASSERT_TRUE(untilSeen(60000, "loader", "retry"));
    EXPECT_EQ(events(EventKind::Analytics).back(), "Download.File.Fail module=downloadVersion");
    // The version file must be absent after a failed download, or the next start could take the
    // content for complete.
    EXPECT_FALSE(runtime().storage().exists(CONTENT_ROOT + "version.json"));
    std::set<std::string> stillMarked;
    for (const auto& [file, marker] : markers)
        if (runtime().storage().exists(marker))
            stillMarked.insert(file);
    EXPECT_THAT(stillMarked, IsEmpty()) << "a file that could not be synced keeps no marker";

    // The disk syncs again, but what it failed to write before may be lost.
    disk.fail({});
    // From here the journal holds just what the retry asks for.
    server().journal().clear();
    tap("loader");
    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    std::set<std::string> fetchedAgain;
    std::vector<std::string> requests;
    for (const nlohmann::json& request : server().journal().entries()) {
        requests.push_back(request["path"]);
        // "/4/stories/x/metadata.json" becomes "stories/x/metadata.json", the form of the keys in
        // markers, so that the two sets can be compared.
        if (requests.back().starts_with("/4/" + story))
            fetchedAgain.insert(requests.back().substr(std::strlen("/4/")));
    }
    std::set<std::string> marked;
    for (const auto& [file, marker] : markers)
        marked.insert(file);
    // Equality checks both ways: no file that lost its marker is left out, and no other file of
    // the story is fetched.
    EXPECT_EQ(fetchedAgain, marked);
    EXPECT_EQ(requests.back(), "/4/version.json") << "the files come before the version file";
    EXPECT_TRUE(runtime().storage().exists(CONTENT_ROOT + "version.json"));
}

TEST_F(DownloadScreenJourney, AListWhoseSyncFailedIsWholeAgainOnceARetrySyncsIt)
{
    install();
    // An old list, which the update leaves as it is, cannot be synced on a disk that has begun to fail.
    const std::string list = CONTENT_ROOT + "languages/en_languagesmetadata.json";
    offerANewerVersion();
    // The fault covers this one list, so the rest of the update can be stored.
    FailingDisk disk(runtime().storage().nativePath(list));
    disk.fail({.sync = EIO});
    launch();
    ASSERT_TRUE(untilSeen(60000, "loader", "retry"));
    EXPECT_FALSE(runtime().storage().exists(list + ".done")) << "a list that could not be synced is not vouched for";

    disk.fail({});
    tap("loader");
    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    EXPECT_TRUE(runtime().storage().exists(list + ".done")) << "the list holds every module, though none was fetched";

    launch();
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    EXPECT_THAT(events(EventKind::Analytics), Not(Contains("Download.Start"))) << "the next start needs no download";
}

/// A board and where its button is: the panel's at that pixel, or a board on the port.
struct Board {
    const char* name;
    DeviceKind kind;
    // Empty for a board that has no pixel to tap, whose button is pressed through press().
    std::optional<Point> panelButton;

    friend std::ostream& operator<<(std::ostream& out, const Board& board) { return out << board.name; }
};

const Board BOARDS[] = {{"Panel", DeviceKind::Desktop, Point{110, 30}}, {"Port", DeviceKind::Android, std::nullopt}};

/// The prompt of the retry asks for the board's button, in the language of the device.
class DownloadRetryByButton : public AppJourney, public ::testing::WithParamInterface<std::tuple<Board, std::string>> {
protected:
    // The board is needed before either base is constructed. This works because board() and
    // GetParam() are static.
    DownloadRetryByButton() : AppJourney({.kind = board().kind, .isOnline = true}) {}

    static const Board& board() { return std::get<0>(GetParam()); }
    static const std::string& language() { return std::get<1>(GetParam()); }

    void pressTheButton()
    {
        if (!board().panelButton)
            return press();
        host().tap(*board().panelButton);
        settle();
    }

    std::string embeddedText(std::string_view key)
    {
        // value() is taken unchecked, so the key must exist in the texts of the language under
        // test.
        return injector()
            .get<ILocalizationService>()
            ->getEmbeddedLocalizedResources(language())
            .getLocalizedText(key)
            .value();
    }

    // Counts over the whole journal, which this test does not clear, so callers compare two counts
    // instead of expecting a fixed one. For "en" it counts paths ending in
    // "/stories/en_storiesmetadata.json".
    long listRequests()
    {
        const std::string list = "/stories/" + language() + "_storiesmetadata.json";
        return std::ranges::count_if(server().journal().entries(), [&](const nlohmann::json& request) {
            return request["path"].get<std::string>().ends_with(list);
        });
    }
};

TEST_P(DownloadRetryByButton, OnceTheRetryIsOfferedTheBoardsButtonFetchesAgainWhatFailedAndTheDownloadGoesOn)
{
    install(language());
    runtime().storage().removeFile(CONTENT_ROOT + "version.json");
    server().route("GET", ".*/stories/.*_storiesmetadata.json", [](auto&, auto& answer) { answer.status = 503; });
    launch();
    // A press before anything has failed must not disturb the failure that follows.
    pressTheButton();

    // The first retry fails again, and the second goes through.
    for (const bool isServerBack : {false, true}) {
        SCOPED_TRACE(isServerBack ? "second retry" : "first retry");
        ASSERT_TRUE(untilSeen(60000, "loader", "error"));
        // Taken once the attempt has failed. If it is 1, the early press must leave it at 1, and
        // the accepted one must raise it to at least 2.
        const long failedRequests = listRequests();
        pressTheButton();
        ASSERT_TRUE(untilSeen(60000, "loader", "retry"));
        EXPECT_EQ(listRequests(), failedRequests) << "the button does nothing before the retry is offered";
        EXPECT_TRUE(showsText(embeddedText("123_retry")));

        if (isServerBack)
            server().resetRoutes();
        pressTheButton();
        // Checked straight after the press, so the loader and the prompt must change before the
        // download has any result.
        EXPECT_EQ(scene::armature("loader").value().animation, "idle");
        EXPECT_FALSE(showsText(embeddedText("123_retry")));
        EXPECT_TRUE(showsText(embeddedText("115_download")));
        // On the first pass this also keeps the second from starting before the retry has reached
        // the server.
        ASSERT_TRUE(until(60000, [&] { return listRequests() > failedRequests; }));
    }
    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    EXPECT_FALSE(scene::armature("download_screen"));
}

INSTANTIATE_TEST_SUITE_P(Each, DownloadRetryByButton,
                         ::testing::Combine(::testing::ValuesIn(BOARDS), ::testing::ValuesIn(languageCodes())),
                         [](const auto& info) {
                             // The parentheses matter: "_" must first join the std::string, since
                             // two plain character pointers cannot be added. A name reads
                             // "Panel_en".
                             return std::get<0>(info.param).name + ("_" + std::get<1>(info.param));
                         });

} // namespace
} // namespace lunko::testing
