#include "GameJourney.h"
#include "edition/storiesmode/StoriesModeConfigurationsProvider.h"
#include "installation/Installation.h"
#include "library/settingsandservices/Settings.h"
#include "library/util/Text.h"
#include "runtime/storage/Storage.h"
#include "support/PowerCutDisk.h"
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;
using Names = PowerCutDisk::Names;
using ::testing::IsEmpty;

constexpr const char* SETTINGS_FILE = "PRIVATE_LUNKO_SHARED_OBJECT_NAME.json";
const std::string VERSION_FILE = CONTENT_ROOT + "version.json";
/// How many cuts each way of keeping names tries, spread over the run, beside those around each change to the version
/// file or the settings, just after each save of the settings and at the end. Each starts the application again.
constexpr std::size_t CUTS_A_RUN = 24;

/// The power goes off at moments spread through a run, and each time the device starts again on what its disk kept.
class PowerCutJourney : public GameJourney {
protected:
    PowerCutJourney() : GameJourney(PAINTER_PATH) {}

    /// Plays the run while the disk is watched, then cuts the power at many moments of it. After each cut the
    /// application must start and reach the main menu without an error, fetching again what it does not trust. Then
    /// every file that it trusts must be whole, and the settings must be those saved last or those saved before. Once
    /// a run that puts a new version file in place has done so and synced its folder, or has ended, nothing is fetched
    /// again. The run may leave one file, by its path below the content's version folder, as damaged as it found it.
    void cutThrough(const std::function<void()>& run, const std::string& damaged = "")
    {
        PowerCutDisk disk(runtime().storage().nativePath(""));
        run();
        disk.stopListening();
        expectEveryChangeHeard(disk);
        const std::map<std::string, std::string> served = servedFiles();
        const auto saves = disk.savesAt(SETTINGS_FILE);
        const std::optional<std::size_t> settled = settledFrom(disk);

        for (const Names names : {Names::Synced, Names::AheadOfData}) {
            for (const std::size_t cut : chooseCuts(disk, names, saves)) {
                const PowerCutDisk::Files files = disk.filesAfterCut(cut, names);
                SCOPED_TRACE(substitute("A cut {0} ({1} of {2}), keeping {3} names", disk.describe(cut), cut,
                                        disk.changeCount(), names == Names::Synced ? "synced" : "all"));
                expectSettingsOfTheLastSaveOrTheOneBefore(files, saves, cut);
                restart();
                disk.layOut(files);
                server().journal().clear();
                startAgain();
                expectWhole(served, damaged);
                if (settled && cut >= *settled) {
                    EXPECT_THAT(contentFetched(), IsEmpty())
                        << "nothing is fetched again once the run has put the version file in place and synced its "
                           "folder, or has ended";
                }
                if (HasFailure())
                    return;
            }
        }
    }

    /// Waits for the main menu, downloading on the way if the application shows its download screen.
    void startAgain()
    {
        launch();
        require(
            until(60000, [] { return isSounding("130_please_press_button") || scene::armature("download_screen"); }));
        if (scene::armature("download_screen")) {
            tapWithin(120000, "v_btn");
            require(until(60000, [] { return isSounding("130_please_press_button"); }));
        }
    }

private:
    /// The listener has heard of every file that is in the folder now.
    static void expectEveryChangeHeard(const PowerCutDisk& disk)
    {
        std::set<std::string> heard;
        for (const auto& [path, bytes] : disk.filesAfterCut(disk.changeCount(), Names::AheadOfData))
            heard.insert(path);
        std::set<std::string> there;
        for (const fs::path& file : tools::findFiles(runtime().storage().nativePath(""), ""))
            there.insert(file.string());
        EXPECT_EQ(heard, there);
    }

    /// Of the cuts that leave different files, `CUTS_A_RUN` evenly apart with the first and the last, and those just
    /// before and after each change to the version file or the settings. Then, since what the settings may hold
    /// depends on how many saves came before, though the disk may be the same, the cut just after each save; and the
    /// end of the run.
    static std::set<std::size_t> chooseCuts(const PowerCutDisk& disk, Names names,
                                            const std::vector<std::pair<std::size_t, std::string>>& saves)
    {
        const std::vector<std::size_t> distinct = disk.distinctCuts(names);
        std::set<std::size_t> cuts{disk.changeCount()};
        for (std::size_t index = 0; index < CUTS_A_RUN; ++index)
            cuts.insert(distinct[index * (distinct.size() - 1) / (CUTS_A_RUN - 1)]);
        for (const auto& [change, bytes] : saves)
            if (change > 0)
                cuts.insert(change + 1);
        for (const std::string& path : {VERSION_FILE, std::string(SETTINGS_FILE)}) {
            for (const std::size_t change : disk.changesAt(path)) {
                const auto after = std::ranges::upper_bound(distinct, change);
                if (after != distinct.begin())
                    cuts.insert(*std::prev(after));
                if (after != distinct.end())
                    cuts.insert(*after);
            }
        }
        return cuts;
    }

    /// The first cut after the last change to the version file and the next sync of its folder, or the end of the run
    /// if none follows; none when the run leaves the version file alone.
    static std::optional<std::size_t> settledFrom(const PowerCutDisk& disk)
    {
        const std::vector<std::size_t> changes = disk.changesAt(VERSION_FILE);
        if (changes.empty())
            return std::nullopt;
        const std::vector<std::size_t> folder = disk.changesAt(fs::path(VERSION_FILE).parent_path().string());
        const auto synced = std::ranges::upper_bound(folder, changes.back());
        return synced == folder.end() ? disk.changeCount() : *synced + 1;
    }

    /// What the device has asked the server for of its content since the journal was cleared, but the version file.
    std::vector<std::string> contentFetched()
    {
        std::vector<std::string> fetched;
        for (const nlohmann::json& request : server().journal().entries())
            if (const std::string path = request["path"]; path.starts_with("/4/") && path != "/4/version.json")
                fetched.push_back(path);
        return fetched;
    }

    static void expectSettingsOfTheLastSaveOrTheOneBefore(const PowerCutDisk::Files& files,
                                                          const std::vector<std::pair<std::size_t, std::string>>& saves,
                                                          std::size_t cut)
    {
        std::vector<std::string> allowed;
        for (const auto& [change, bytes] : saves)
            if (change < cut || change == 0)
                allowed.push_back(bytes);
        if (allowed.size() > 2)
            allowed.erase(allowed.begin(), allowed.end() - 2);
        const auto found = files.find(SETTINGS_FILE);
        if (found == files.end()) {
            EXPECT_TRUE(allowed.empty()) << "the settings are gone";
            return;
        }
        const std::string kept = found->second ? *found->second : "";
        EXPECT_TRUE(std::ranges::find(allowed, kept) != allowed.end()) << "the settings hold " << kept;
    }

    /// What the server answers for each of its files, by its paths below the content's version folder.
    std::map<std::string, std::string> servedFiles()
    {
        const fs::path root = contentPath("4");
        httplib::Client client(serverUrl());
        std::map<std::string, std::string> served;
        for (const fs::path& file : tools::findFiles(root, "")) {
            const httplib::Result answer = client.Get("/4/" + file.string());
            if (answer && answer->status == 200)
                served[file.string()] = answer->body;
        }
        return served;
    }

    /// The device holds every file of its language as the server serves it, and each file that it marks as whole in
    /// any language is so; all but the damaged one.
    static void expectWhole(const std::map<std::string, std::string>& served, const std::string& damaged)
    {
        static const std::regex MODE_FOLDER("^(stories|games)mode/");
        static const std::regex LIST("^stories/([a-z]+)_storiesmetadata\\.json$");
        const std::string language = make<Settings>()->selectedLanguage().value_or("");
        std::string others;
        for (const auto& [path, bytes] : served)
            if (std::smatch code; std::regex_match(path, code, LIST) && code[1] != language)
                others += (others.empty() ? "" : "|") + code[1].str();
        const std::regex foreign("[/_](" + others + ")[/_]");

        const fs::path content = runtime().storage().nativePath(CONTENT_ROOT);
        std::map<std::string, std::string> device;
        for (const fs::path& file : tools::findFiles(content, ""))
            device[std::regex_replace(file.string(), MODE_FOLDER, "")] = tools::readFile(content / file);
        const auto holdsTheSame = [&](const std::string& path) {
            const auto found = device.find(path);
            if (found == device.end())
                return false;
            if (!path.ends_with("smetadata.json"))
                return found->second == served.at(path);
            // The device writes its own lists.
            return nlohmann::json::parse(found->second, nullptr, false) == nlohmann::json::parse(served.at(path));
        };
        for (const auto& [path, bytes] : served) {
            if (path != "version.json" && path != damaged && !std::regex_search(path, foreign)) {
                EXPECT_TRUE(holdsTheSame(path)) << path << " is not as the server serves it";
            }
        }
        for (const auto& [path, bytes] : device) {
            const std::string marked = path.substr(0, path.size() - std::strlen(".done"));
            if (path.ends_with(".done") && served.contains(marked) && marked != damaged) {
                EXPECT_TRUE(holdsTheSame(marked)) << path << " vouches for a broken file";
            }
        }
    }
};

TEST_F(PowerCutJourney, DuringTheFirstDownload)
{
    install();
    runtime().storage().removeDirectory(CONTENT_ROOT);
    cutThrough([this] { startAgain(); });
}

TEST_F(PowerCutJourney, DuringTheDownloadOfASecondLanguage)
{
    install();
    cutThrough([this] {
        make<Settings>()->setSelectedLanguage("fr");
        startAgain();
    });
}

TEST_F(PowerCutJourney, DuringAnUpdateThatFetchesAStoryAgain)
{
    install();
    const int version = nlohmann::json::parse(tools::readFile(contentPath("4/version.json")))["contentversion"];
    server().route("GET", ".*/version.json", [version](auto&, auto& answer) {
        answer.set_content(nlohmann::json{{"contentversion", version + 1}}.dump(), "application/json");
    });
    nlohmann::json stories = nlohmann::json::parse(tools::readFile(contentPath("4/stories/en_storiesmetadata.json")));
    stories["stories"].begin().value() = stories["stories"].begin().value().get<int>() + 1;
    server().route("GET", ".*/stories/en_storiesmetadata.json",
                   [stories](auto&, auto& answer) { answer.set_content(stories.dump(), "application/json"); });
    cutThrough([this] { startAgain(); });
}

TEST_F(PowerCutJourney, WhileADamagedStoryIsForgotten)
{
    install();
    const StoriesModeConfigurationsProvider::Story first = StoriesModeConfigurationsProvider::STORIES[0];
    const std::string story = substitute("stories/{0}_{1}/", first.figure, first.location);
    const nlohmann::json document =
        nlohmann::json::parse(runtime().storage().read(CONTENT_ROOT + "storiesmode/" + story + "metadata.json"));
    const std::string clip = story + "video/" + document["video"].get<std::string>() + ".mp4";
    runtime().storage().removeFile(CONTENT_ROOT + "storiesmode/" + clip);
    cutThrough(
        [&] {
            launchInto(Mode::Stories);
            require(until(5000, "80_start"));
            visit(first.figure, first.location);
            require(until(1000, "is fetched again at the next start"));
        },
        clip);
}

TEST_F(PowerCutJourney, WhileALostNarrationIsForgotten)
{
    install();
    const std::string narration = storiesModeNarration(editionStories()[0].invitation);
    runtime().storage().removeFile(CONTENT_ROOT + narration);
    cutThrough(
        [&] {
            launchInto(Mode::Stories);
            require(until(10000, "fetched again at the next start"));
        },
        narration);
}

TEST_F(PowerCutJourney, WhileALevelIsSaved)
{
    install();
    cutThrough([this] {
        startLevel(1);
        winPainterPathsFirstLevel();
    });
}

} // namespace
} // namespace lunko::testing
