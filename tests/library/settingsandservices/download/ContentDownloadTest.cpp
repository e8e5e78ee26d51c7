/*
 * Runs the whole content download against a local server and compares what ends up on the device
 * with what was published. A start compares versions, reads the lists and the metadata of each
 * item, fetches the files and asks for version.json last, so a stored version stands for finished
 * content. An empty ".done" file beside a file marks it as complete. BareScreen plays the part of
 * the download screen, and the fixture's start() and retry() return "ready" or the name of the
 * phase that failed. Tests change the published files or the server's routes between starts, while
 * the device keeps its storage.
 */
#include "host/common/DeviceOptions.h"
#include "library/ModeViewController.h"
#include "library/settingsandservices/download/ContentList.h"
#include "library/settingsandservices/download/DownloadFlowManager.h"
#include "library/settingsandservices/download/IAssetsDownloadManager.h"
#include "library/settingsandservices/localization/Languages.h"
#include "settingsandservices/download/ContentTest.h"
#include "support/PowerCutDisk.h"
#include "tools/common/Files.h"
#include "tools/desktop/ChildProcess.h"
#include "tools/server/FileResponse.h"
#include "tools/server/Server.h"

#include <fmt/format.h>

#include <csignal>
#include <random>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Files by their paths on the server, below the major version.
using Tree = std::map<std::string, std::string>;

// The folder in the device's storage that holds the content. Removing it gives the next start an
// empty device.
const std::string ROOT = "com/orvix/lunkotown/";

/// One story with a clip that two options share, two games and two modules, in English and German.
Tree smallContent()
{
    // For one language this comes to 11 files: six for the story, two for the games and three for
    // the modules. Clip "b" has its audio disabled, so it needs no narration but still has an
    // effects file. An empty text file name means that the module has narrations only, and the
    // space in "my module" tests names that need escaping in a URL.
    Tree tree{
        {"version.json", R"({"contentversion": 4002})"},
        {"stories/s/metadata.json", R"({"video": "a", "next": {"audio": "q", "options": [
            {"figure": "chef", "location": "shop", "event": "attach", "next": {"video": "b", "audioDisabled": true}},
            {"figure": "chef", "location": "park", "event": "attach", "next": {"video": "b", "audioDisabled": true}}]}})"},
        {"games/gamesmetadata.json", R"({"games":{"g":1,"h":1}})"},
        {"games/g/metadata.json", R"({"video": "v"})"},
        {"games/h/metadata.json", R"({"video": "w"})"},
        {"languages/m/metadata.json",
         R"({"textsLocalizationFileName": "t.json", "narrationsFileNamesList": ["n.mp3"]})"},
        {"languages/my module/metadata.json",
         R"({"textsLocalizationFileName": "", "narrationsFileNamesList": ["n.mp3"]})"},
    };
    for (const std::string language : {"en", "de"}) {
        tree["stories/" + language + "_storiesmetadata.json"] = R"({"stories":{"s":1}})";
        tree["languages/" + language + "_languagesmetadata.json"] = R"({"modules":{"m":1,"my module":1}})";
        for (const char* file :
             {"stories/s/fx/a.mp3", "stories/s/fx/b.mp3", "stories/s/video/a.mp4", "stories/s/video/b.mp4",
              "stories/s/narration_{0}/a_{0}.mp3", "stories/s/t_{0}/q_{0}.mp3", "games/g/v.mp4", "games/h/w.mp4",
              "languages/m/{0}/t.json", "languages/m/{0}/n.mp3", "languages/my module/{0}/n.mp3"}) {
            const std::string path = substitute(file, language);
            // Each file contains its own path, so bytes saved under the wrong name show up as a
            // difference.
            tree[path] = path;
        }
    }
    return tree;
}

// The keys are paths relative to the folder, which lets a tree from the server be compared with
// one from the device.
Tree readTree(const fs::path& folder)
{
    Tree tree;
    for (const fs::path& file : tools::findFiles(folder, ""))
        tree[file] = tools::readFile(folder / file);
    return tree;
}

/// Drives the sequencer as the download screen does, and waits for the test after a failure.
class BareScreen final : public ModeViewController, public IDownloadModeViewController {
public:
    BareScreen(Ref<IAssetsDownloadManager> downloads, const Ref<IBoardSet>& boardSet)
        : ModeViewController(make<View>(), boardSet), _downloads(std::move(downloads))
    {
        _downloads->assetsParsingCompleteEvent().set({this, [this](int files) {
                                                          // Parsing reports how many files are to be fetched,
                                                          // and the download starts from there. A total that
                                                          // is still -1 therefore means that this screen never
                                                          // got through parsing.
                                                          total = files;
                                                          _downloads->startDownloading();
                                                      }});
        _downloads->metadataDownloadFailed().set({this, [this] { failure = "Metadata"; }});
        _downloads->assetsDownloadFailedEvent().set({this, [this](const std::string& module) { failure = module; }});
        _downloads->assetsDownloadCompleteEvent().set({this, [this] { _downloadCompleteEvent.invoke(); }});
    }

    SingleEvent<>& downloadCompleteEvent() override { return _downloadCompleteEvent; }
    void startDownload() override { _downloads->startParsing(tracker); }
    void startDownloadAfterFailedStep(Handler<>) override { failure = "Storage"; }

    void retry()
    {
        // The failure is cleared first, because outcome() takes a name in it as the end of the
        // attempt. After a metadata failure there is no finished file list, so parsing starts
        // again; after other failures the download goes on with the list it has.
        if (std::exchange(failure, "") == "Metadata")
            startDownload();
        else
            _downloads->startDownloading();
    }

    Ref<CountingTracker> tracker = make<CountingTracker>();
    int total = -1;
    std::string failure;

private:
    Ref<IAssetsDownloadManager> _downloads;
    SingleEvent<> _downloadCompleteEvent;
};

class ContentDownloadTest : public ContentTest {
protected:
    ContentDownloadTest() : ContentTest({.isOnline = true})
    {
        publish(smallContent());
        beHonest();
    }

    void publish(const Tree& files)
    {
        // Files that are not named here stay as they were, so an update publishes just its
        // changes.
        for (const auto& [path, bytes] : files)
            tools::writeFile(published / path, bytes);
    }

    void beHonest()
    {
        // Files are read anew for each request, so what publish() writes later is served without
        // another route.
        answer("(.*)", [folder = published](httplib::Request& request, httplib::Response& response) {
            tools::respondWithFile(folder, request.matches.str(1), request, response);
        });
    }

    // A route set later takes precedence over earlier ones. Tests rely on this to lay a fault over
    // the honest route, and beHonest() to cover the fault again. The 4 is the major version, as in
    // content version 4002.
    void answer(const std::string& path, tools::Server::Handler handler)
    {
        server().route("GET", "/4/" + path, std::move(handler));
    }

    static tools::Server::Handler status(int code)
    {
        return [code](auto&, auto& response) { response.status = code; };
    }

    static tools::Server::Handler body(const std::string& text)
    {
        return [text](auto&, auto& response) { response.set_content(text, "application/json"); };
    }

    /// One start of the application, up to "ready" or the name of what failed.
    std::string start()
    {
        // requests() then lists this start alone. A retry does not clear the journal, so a test
        // that wants its requests apart has to do so itself.
        server().journal().clear();
        _isReady = false;
        screen = injector.get<BareScreen>();
        _flow = make<DownloadFlowManager>(injector.get<IDownloadProvider>(), injector.get<IContentVersionManager>(),
                                          screen, screen->tracker, injector.get<IAppInitializationView>(),
                                          injector.get<IAnalyticsService>());
        // Set before the flow starts, so that readiness reported early is not missed.
        _flow->readyToStartAppEvent().set({this, [this] { _isReady = true; }});
        _flow->startContentDownload();
        return outcome();
    }

    std::string retry()
    {
        screen->retry();
        return outcome();
    }

    std::vector<std::string> requests()
    {
        std::vector<std::string> paths;
        for (const auto& entry : server().journal().entries())
            paths.push_back(entry["path"].get<std::string>().substr(std::strlen("/4/")));
        return paths;
    }

    /// The content root, with the server's names for its folders.
    static Tree onDevice()
    {
        // On the device, stories and games lie below one more folder than on the server:
        // storiesmode/stories/s/metadata.json stands for stories/s/metadata.json.
        static const std::regex MODE_FOLDER("^(stories|games)mode/");
        Tree tree;
        // Paths with "remote" in them are left out, so such files never count as a difference.
        for (auto& [path, bytes] : readTree(runtime().storage().nativePath(ROOT)))
            if (path.find("remote") == std::string::npos)
                tree[std::regex_replace(path, MODE_FOLDER, "")] = std::move(bytes);
        return tree;
    }

    /// The device holds the server's files of that language, their markers, and nothing else.
    void expectSameTree(const fs::path& served, const std::string& otherLanguages = "de")
    {
        // Finds a language code between separators: with "de" it passes over
        // "stories/de_storiesmetadata.json", "languages/m/de/n.mp3" and "stories/s/t_de/q_de.mp3".
        // Several codes are joined with "|", and "none" matches nothing in the small content, so
        // the files of both languages are expected.
        const std::regex foreign("[/_](" + otherLanguages + ")[/_]");
        Tree actual = onDevice();
        Tree expected;
        for (const auto& [path, bytes] : readTree(served)) {
            if (std::regex_search(path, foreign))
                continue;
            expected[path] = bytes;
            // This ending belongs to the three kinds of lists. An item's own file ends in
            // "/metadata.json" and is handled below.
            if (path.ends_with("smetadata.json")) {
                // The device writes its own lists, and marks only those that had something to fetch.
                const auto list = nlohmann::json::parse(bytes);
                // Lists are compared by their values. If those agree, the server's text takes the
                // place of the device's, so that spacing does not count. A missing or broken list
                // parses to a discarded value, without an exception, and stays a difference.
                if (nlohmann::json::parse(actual[path], nullptr, false) == list)
                    actual[path] = bytes;
                // A list has a single key, so front() is the object with the items, and an empty
                // one gets no marker. The index operator alone adds the entry with empty bytes,
                // which is what a marker contains.
                if (!list.front().empty())
                    expected[path + ".done"];
            } else if (path != "version.json" && !path.ends_with("/metadata.json")) {
                // Clips, effects, narrations and texts have markers of their own. version.json and
                // the items' metadata have none, so a marker there would be a difference.
                expected[path + ".done"];
            }
        }
        std::vector<Tree::value_type> differences;
        // The algorithm needs sorted ranges, which maps provide. It compares paths together with
        // bytes, so a file whose contents differ is named twice, once for each side.
        std::ranges::set_symmetric_difference(actual, expected, std::back_inserter(differences));
        for (const auto& [path, bytes] : differences)
            ADD_FAILURE() << path << " differs between the server and the device";
    }

    void expectNoMarkerOnAPartialFile()
    {
        const Tree tree = onDevice();
        // A file may be partial as long as it has no marker. Metadata is left out because the
        // device writes its own lists, whose bytes may rightly differ from the server's.
        for (const auto& [path, bytes] : tree)
            if (tree.contains(path + ".done") && !path.ends_with("metadata.json")) {
                EXPECT_TRUE(bytes == tools::readFile(published / path)) << path;
            }
    }

    const fs::path published = scratchPath("published");
    Ref<BareScreen> screen;

private:
    std::string outcome()
    {
        // The limit has to leave room for the device's own timeouts: a server that never answers
        // must end in a named failure, not in "stalled".
        if (!until(200'000, [this] { return _isReady || !screen->failure.empty(); }))
            return "stalled";
        return _isReady ? "ready" : screen->failure;
    }

    Ref<DownloadFlowManager> _flow;
    bool _isReady = false;
};

TEST_F(ContentDownloadTest, TheBuiltContentArrivesWholeAndEveryStoryIsValid)
{
    // Without the routes of the fixture, the server offers the built content instead of the small
    // one.
    server().resetRoutes();
    ASSERT_EQ(start(), "ready");
    std::vector<std::string> others;
    // The device runs in English, so files of all the other supported languages are expected to be
    // absent.
    for (const LanguageModel& language : injector.get<ILanguages>()->supportedLanguagesList())
        if (language.languageCode() != "en")
            others.push_back(language.languageCode());
    expectSameTree(contentPath("4"), fmt::format("{}", fmt::join(others, "|")));
    EXPECT_EQ(events().count("Validation Story Visitor: found error"), 0u);
    EXPECT_GT(events().count("No errors found in story's dynamic tree"), 0u);
    EXPECT_EQ(start(), "ready");
    EXPECT_THAT(requests(), ElementsAre("version.json"));
}

TEST_F(ContentDownloadTest, TheFirstStartDownloadsInOrderAndTheSecondAsksOnce)
{
    ASSERT_EQ(start(), "ready");
    expectSameTree(published);
    std::vector<std::string> inTurn = requests();
    // Keeps the lists, the items' metadata and version.json, whose order is fixed. The order of
    // the media files among themselves is left open.
    std::erase_if(inTurn,
                  [](const std::string& path) { return !path.ends_with("data.json") && path != "version.json"; });
    EXPECT_THAT(inTurn,
                ElementsAre("stories/en_storiesmetadata.json", "stories/s/metadata.json", "games/gamesmetadata.json",
                            "games/h/metadata.json", "games/g/metadata.json", "languages/en_languagesmetadata.json",
                            "languages/m/metadata.json", "languages/my module/metadata.json", "version.json"));
    // Asking for the version last means that a download which breaks off leaves none behind, and
    // the next start does not take it for finished.
    EXPECT_EQ(requests().back(), "version.json");
    // Clip "b" is reached through both options, and so are its video and its effects: 11 files and
    // 2 repeats make 13. Only the 11 are fetched.
    EXPECT_EQ(screen->total, 13) << "the shared clip and its effects count twice";
    EXPECT_EQ(screen->tracker->count, 11);
    EXPECT_EQ(requests().size(), inTurn.size() + 11);

    EXPECT_EQ(start(), "ready");
    EXPECT_THAT(requests(), ElementsAre("version.json"));
    // Covers both starts: the download screen appeared in the first and not in the second.
    EXPECT_THAT(events(EventKind::Screen), ElementsAre("download"));
}

TEST_F(ContentDownloadTest, TheTwoVersionsDecideWhatAStartDoes)
{
    // Whole wipes the content folder and fetches everything, while Update keeps the folder and
    // parses the lists again.
    enum Action { Nothing, Update, Whole };
    const auto version = [](int number) { return substitute(R"({"contentversion": {0}})", number); };
    // Within one major version, a higher number on the server means an update. If the server gives
    // no readable version, 4002 and 4999 are left alone but 4001 is updated, so the comparison is
    // then with a number that the application holds itself. A different major version, as with
    // 3999 or 5001 against 4002, or a local version that cannot be read, means starting over.
    const struct {
        std::string local;
        tools::Server::Handler remote;
        Action action;
    } CASES[] = {
        {version(4002), body(version(4001)), Nothing},
        {version(4002), body(version(4003)), Update},
        {version(4000), body(version(4000)), Nothing},
        {version(4999), status(404), Nothing},
        {version(4002), body("<html>"), Nothing},
        {version(4001), status(404), Update},
        {version(4001), body("<html>"), Update},
        {version(3999), body(version(4002)), Whole},
        {version(5001), body(version(4002)), Whole},
        {"null", body(version(4002)), Whole},
        {"{}", body(version(4002)), Whole},
        {"", body(version(4002)), Whole},
        {R"({"contentversion": []})", body(version(4002)), Whole},
    };
    ASSERT_EQ(start(), "ready");
    for (const auto& [local, remote, action] : CASES) {
        runtime().storage().save(ROOT + "version.json", local);
        // A file that no list knows. It survives an update and disappears only when the folder is
        // wiped.
        runtime().storage().save(ROOT + "left over", "");
        answer("version.json", remote);
        // The result is ignored, since some of these servers give no usable version. What the
        // start set out to do is what counts.
        start();
        const bool isWiped = !runtime().storage().exists(ROOT + "left over");
        // Wiping is looked at first because a whole download parses as well, so the total alone
        // could not tell it from an update.
        EXPECT_EQ(isWiped ? Whole : screen->total >= 0 ? Update : Nothing, action) << local;
    }
}

TEST_F(ContentDownloadTest, OfflineOnlyACompleteLanguageStarts)
{
    ASSERT_EQ(start(), "ready");
    // Nothing can be fetched from here on, but English is already complete on the device, so it
    // starts.
    answer(".*", status(503));
    EXPECT_EQ(start(), "ready");

    choose("de");
    EXPECT_EQ(start(), "Metadata");
    // The stored version is gone as soon as the switch to German begins. Otherwise a start after a
    // broken switch could take the half-filled language for complete.
    EXPECT_FALSE(onDevice().contains("version.json"));
    beHonest();
    server().journal().clear();
    EXPECT_EQ(retry(), "ready");
    // Videos belong to no language, so those fetched for English serve German too.
    EXPECT_THAT(requests(), Not(Contains(HasSubstr(".mp4"))));
    expectSameTree(published, "none");
}

TEST_F(ContentDownloadTest, AnUpdateFetchesOnlyWhatChanged)
{
    ASSERT_EQ(start(), "ready");
    // A version is cut to a whole number, so 2.9 counts as 2 and is newer than the 1 on the
    // device. The 0 for "h" is older, so "h" is not fetched and keeps its 1 in the device's list.
    publish({{"version.json", R"({"contentversion": 4003})"},
             {"games/gamesmetadata.json", R"({"games": {"g": 2.9, "h": 0}})"},
             {"games/g/v.mp4", "new"}});
    ASSERT_EQ(start(), "ready");
    EXPECT_THAT(requests(), ElementsAre("version.json", "stories/en_storiesmetadata.json", "games/gamesmetadata.json",
                                        "games/g/metadata.json", "languages/en_languagesmetadata.json", "games/g/v.mp4",
                                        "version.json"));
    EXPECT_EQ(onDevice().at("games/g/v.mp4"), "new");
    EXPECT_EQ(onDevice().at("games/gamesmetadata.json"), R"({"games":{"g":2,"h":1}})");
}

TEST_F(ContentDownloadTest, ALanguageThatLosesAModuleToAnUpdateFetchesItAgain)
{
    // English comes last, so the update below runs with English chosen and German merely stored.
    for (const char* language : {"de", "en"}) {
        choose(language);
        ASSERT_EQ(start(), "ready");
    }
    const std::string modules = R"({"modules":{"m":2,"my module":1}})";
    publish({{"version.json", R"({"contentversion": 4003})"},
             {"stories/en_storiesmetadata.json", R"({"stories":{"s":2}})"},
             {"stories/s/video/a.mp4", "new"},
             {"languages/en_languagesmetadata.json", modules},
             {"languages/de_languagesmetadata.json", modules}});
    ASSERT_EQ(start(), "ready");
    // The languages share the folder of a module. Updating "m" for English clears the folder, and
    // the German narration goes with it.
    EXPECT_FALSE(onDevice().contains("languages/m/de/n.mp3"));

    choose("de");
    ASSERT_EQ(start(), "ready");
    // The two files of "m" in German, t.json and n.mp3. The story was already brought up to date
    // under English, and "my module" has not changed.
    EXPECT_EQ(screen->total, 2);
    expectSameTree(published, "none");
}

TEST_F(ContentDownloadTest, AModuleThatAnotherLanguageLosesLeavesNoMarkerOverItsListAtAnyCut)
{
    for (const char* language : {"de", "en"}) {
        choose(language);
        ASSERT_EQ(start(), "ready");
    }
    const std::string german = "languages/de_languagesmetadata.json";
    const std::string before = onDevice().at(german);
    publish({{"version.json", R"({"contentversion": 4003})"},
             {"languages/en_languagesmetadata.json", R"({"modules":{"m":2,"my module":1}})"}});
    // Records the changes on the disk from here on, so it has to be made after both languages are
    // in place and before the update.
    PowerCutDisk disk(runtime().storage().nativePath(ROOT));
    ASSERT_EQ(start(), "ready");
    disk.stopListening();
    // Without a change to the German list, the loop below would have nothing to prove and pass all
    // the same.
    ASSERT_FALSE(disk.changesAt(german).empty());

    // Goes through the states that a power cut could leave, under two assumptions about when names
    // reach the disk. Where the German marker is still there, the list beside it must be the old
    // one in full, so the marker has to be gone from the disk before the list changes. A list
    // whose bytes were lost compares as empty and fails.
    for (const auto names : {PowerCutDisk::Names::Synced, PowerCutDisk::Names::AheadOfData})
        for (const std::size_t cut : disk.distinctCuts(names))
            if (const PowerCutDisk::Files files = disk.filesAfterCut(cut, names); files.contains(german + ".done")) {
                const auto& list = files.at(german);
                EXPECT_EQ(list ? *list : "", before) << "a cut " << disk.describe(cut);
            }
}

TEST_F(ContentDownloadTest, AnotherLanguagesListThatCannotBeReadIsSetAsideAndThatLanguageFetchesAgain)
{
    for (const char* language : {"de", "en"}) {
        choose(language);
        ASSERT_EQ(start(), "ready");
    }
    Storage& storage = runtime().storage();
    const std::string german = ROOT + "languages/de_languagesmetadata.json";
    int version = 4003;
    for (const UnreadableList& copy : UnreadableList::of(ContentListFile::MODULES_KEY)) {
        SCOPED_TRACE(copy.name());
        // The copy of the round before has to go, or the check for setting aside could pass on it.
        storage.removeDirectory(german + ".unreadable");
        copy.putAt(german);
        // The round before removed the marker, so it is put back to show that this round removes
        // it too.
        storage.save(german + ".done", "");
        // The number rises before its first use, so the first round publishes 4004. Content and
        // module carry the same number, which makes each round a real update of "m".
        const std::string modules = substitute(R"({"modules":{"m":{0},"my module":1}})", ++version);
        publish({{"version.json", substitute(R"({"contentversion": {0}})", version)},
                 {"languages/en_languagesmetadata.json", modules}});

        ASSERT_EQ(start(), "ready");
        EXPECT_EQ(onDevice().at("languages/en_languagesmetadata.json"), modules);
        EXPECT_TRUE(copy.isSetAsideFrom(german));
        EXPECT_FALSE(storage.exists(german + ".done")) << "it may have held the module";
    }

    storage.removeDirectory(german + ".unreadable");
    choose("de");
    ASSERT_EQ(start(), "ready");
    expectSameTree(published, "none");
}

TEST_F(ContentDownloadTest, EveryFaultOfTheServerFailsItsPhaseAndARetryMendsIt)
{
    // Announces 1000 bytes, sends four and ends the connection, so the file is recognisably
    // incomplete.
    const auto cutShort = [](auto&, httplib::Response& response) {
        response.set_content_provider(1000, "video/mp4", [](auto, auto, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    };
    // Holds the request without an answer. The device has to give up by itself.
    const auto silence = [this](auto&, auto&) { server().holdUntilStopped(); };
    // Valid JSON, but nested 20,000 options deep, with each part closed again at the end. Code
    // that calls itself for each level without a limit could exhaust the stack on it.
    std::string endlessStory;
    for (int depth = 0; depth < 20'000; ++depth)
        endlessStory += R"({"video":"a","next":{"audio":"q","options":[{"next":)";
    endlessStory += "null";
    for (int depth = 0; depth < 20'000; ++depth)
        endlessStory += "}]}}";

    // The last column is the name that start() returns. Faults in a list belong to "Metadata",
    // faults in an item's metadata or files to the kind of item, and faults in the closing request
    // to "downloadVersion".
    const struct {
        const char* path;
        tools::Server::Handler fault;
        const char* failure;
    } CASES[] = {
        {"stories/en_storiesmetadata.json", status(404), "Metadata"},
        {"stories/en_storiesmetadata.json", body(R"({"stories": ["s"]})"), "Metadata"},
        {"games/gamesmetadata.json", silence, "Metadata"},
        {"games/gamesmetadata.json", body(R"({"games": {"g": 1e99}})"), "Metadata"},
        {"languages/en_languagesmetadata.json", body(R"({"modules": {"m")"), "Metadata"},
        {"languages/en_languagesmetadata.json", body(R"({"modules": {"m": {}}})"), "Metadata"},
        {"stories/s/metadata.json", status(500), "Story"},
        {"stories/s/metadata.json", body("[]"), "Story"},
        {"stories/s/metadata.json", body(endlessStory), "Story"},
        {"stories/s/video/b.mp4", cutShort, "Story"},
        {"games/g/metadata.json", body(R"({"video": null})"), "Game"},
        {"games/g/v.mp4", cutShort, "Game"},
        {"languages/m/metadata.json", body("{}"), "Language"},
        {"languages/m/metadata.json", body(R"({"textsLocalizationFileName": "", "narrationsFileNamesList": [[]]})"),
         "Language"},
        {"languages/m/en/n.mp3", status(404), "Language"},
        {"version.json", cutShort, "downloadVersion"},
        {"version.json", body("<html>"), "downloadVersion"},
    };
    for (const auto& [path, fault, failure] : CASES) {
        SCOPED_TRACE(path);
        // Each fault meets an empty device, so the totals at the end are the same for all of them.
        runtime().storage().removeDirectory(ROOT);
        answer(path, fault);
        EXPECT_EQ(start(), failure);
        EXPECT_FALSE(onDevice().contains("version.json"));
        expectNoMarkerOnAPartialFile();

        beHonest();
        EXPECT_EQ(retry(), "ready");
        EXPECT_EQ(screen->total, 13);
        // The tracker stays the same for the retry, so 11 is the sum of both attempts. A file
        // fetched twice would raise it.
        EXPECT_EQ(screen->tracker->count, 11) << "nothing that had arrived is fetched again";
        expectSameTree(published);
    }
}

TEST_F(ContentDownloadTest, NamesThatAreNotPlainArePassedOver)
{
    const std::string names = R"("..": 1, ".": 1, "": 1, "a/b": 1, "../../../../out": 1, "a\\b": 1, "a\u0000b": 1)";
    publish({
        {"stories/en_storiesmetadata.json", R"({"stories": {"s": 1, )" + names + "}}"},
        {"stories/s/metadata.json", R"({"video": "../../../../../../../out", "next": {"audio": "..", "options": []}})"},
        {"games/gamesmetadata.json", R"({"games": {"g": 1, )" + names + "}}"},
        {"games/g/metadata.json", R"({"video": "../../../../../../out"})"},
        {"languages/en_languagesmetadata.json", R"({"modules": {"m": 1, )" + names + "}}"},
        {"languages/m/metadata.json",
         R"({"textsLocalizationFileName": "..", "narrationsFileNamesList": ["../../../../../../out", "a\nb", "n.mp3"]})"},
    });
    // Taken before the first start. Once the content folder is removed again the listing must be
    // the same, so a file that landed elsewhere in the storage would show.
    const std::vector<fs::path> before = tools::findFiles(runtime().storage().nativePath(""), "");

    ASSERT_EQ(start(), "ready") << "an invalid story is only logged";
    EXPECT_GT(events().count("Validation Story Visitor: found error: File not found: .."), 0u);
    // The one plain file name left is "n.mp3" of module "m".
    EXPECT_EQ(screen->total, 1);
    // Three lists, the metadata of "s", "g" and "m", the narration and the version.
    EXPECT_EQ(requests().size(), 8u);
    EXPECT_EQ(onDevice().at("stories/en_storiesmetadata.json"), R"({"stories":{"s":1}})");
    EXPECT_EQ(onDevice().at("games/gamesmetadata.json"), R"({"games" :{}})");
    runtime().storage().removeDirectory(ROOT);
    EXPECT_EQ(tools::findFiles(runtime().storage().nativePath(""), ""), before);
}

TEST_F(ContentDownloadTest, AProcessKilledAtAnyPointLeavesNothingThatPassesForComplete)
{
    const auto settings = injector.get<ISettings>();
    // The process started below reads these from the same storage, so they have to be saved before
    // it runs.
    settings->setIsConsumerProfilePassed(true);
    settings->setBoardValidatedPassed(true);
    // Two files of 2 MB take long enough to arrive that a kill can fall in the middle of one.
    publish({{"stories/s/video/a.mp4", std::string(2'000'000, 'a')}, {"games/g/v.mp4", std::string(2'000'000, 'v')}});
    // Nine requests for lists, metadata and the version, and eleven for files.
    constexpr int REQUEST_COUNT = 20;

    // The seed differs from run to run. The trace below names the request and the delay, so a
    // failure can be repeated with fixed values.
    std::minstd_rand random(std::random_device{}());
    for (int round = 0; round < 5; ++round) {
        // The remainder is 0 to 19, so the kill follows one of the requests 1 to 20, up to 2999
        // microseconds later.
        const int fatalRequest = 1 + int(random() % REQUEST_COUNT);
        const std::chrono::microseconds delay(random() % 3000);
        SCOPED_TRACE(substitute("killed {0} microseconds after request {1}", delay.count(), fatalRequest));
        runtime().storage().removeDirectory(ROOT);
        server().journal().clear();

        tools::ChildProcess application({host::executableDirectory() + "/../../bin/lunko-drive", "--storage",
                                         runtime().storage().nativePath(""), "--server", serverUrl()});
        application.writeLine("wait 60000");
        const auto deadline = std::chrono::steady_clock::now() + tools::PATIENCE;
        // The journal is the only sign of how far the other process has got, so it is polled in
        // short steps, with a deadline in case that process never gets there.
        while (std::ssize(server().journal().entries()) < fatalRequest) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << application.output() << application.errors();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(delay);
        // This signal cannot be caught, so the process has no chance to tidy up or to finish a
        // write.
        kill(application.id(), SIGKILL);
        // An exit by signal is reported as 128 plus its number. Waiting for it also makes sure
        // that nothing is writing any more when the files are read below.
        ASSERT_EQ(application.waitForExit(), 128 + SIGKILL);

        expectNoMarkerOnAPartialFile();
        // Goes on from the files the killed process left behind, this time inside the test. A
        // wrong marker among them would leave a file unfetched and show in the comparison.
        EXPECT_EQ(start(), "ready");
        expectSameTree(published);
    }
}

} // namespace
} // namespace lunko::testing
