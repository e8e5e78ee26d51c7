#include "AppJourney.h"
#include "installation/Installation.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Storage.h"
#include "support/FailingDisk.h"
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <nlohmann/json.hpp>

#include <cerrno>

namespace lunko::testing {
namespace {

using nlohmann::json;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

const std::string LANGUAGES = CONTENT_ROOT + "languages/";
const std::string MODULES_LIST = LANGUAGES + "en_languagesmetadata.json";
const std::string GAMES_LIST = CONTENT_ROOT + "gamesmode/games/gamesmetadata.json";
const std::string STORIES = CONTENT_ROOT + "storiesmode/stories/";
const EditionStory& FIRST_STORY = editionStories()[0];

/// The sound of the first story's first clip, as the built tree names it.
std::string firstClipSound()
{
    const std::string folder = FIRST_STORY.name() + '/';
    const json story = json::parse(tools::readFile(RuntimeTest::contentPath("4/stories/" + folder + "metadata.json")));
    return STORIES + folder + "fx/" + story["video"].get<std::string>() + ".mp3";
}

/// A downloaded file of a screen or a mode, and how a child comes to the place that plays it.
struct ModeFile {
    const char* name;
    std::string path; ///< In the storage.
    std::string list; ///< The list of its kind, whose DoneFile says that the device holds all of it.
    void (*reach)(AppJourney& journey);

    friend std::ostream& operator<<(std::ostream& out, const ModeFile& file) { return out << file.name; }
};

void intoMode(AppJourney& journey, Mode mode)
{
    journey.launchInto(mode);
    journey.wait(10000);
}

const ModeFile MODE_FILES[] = {
    {"MainMenu", LANGUAGES + "toolbar/en/130_please_press_button.mp3", MODULES_LIST,
     [](AppJourney& journey) { journey.launchToMainMenu(); }},
    {"ConnectionTexts", LANGUAGES + "toyconnection/en/textslocalization.json", MODULES_LIST,
     [](AppJourney& journey) { journey.launchToMainMenu(); }},
    {"Tutorial", LANGUAGES + "tutorialmode/en/1_first_scene_enter.mp3", MODULES_LIST,
     [](AppJourney& journey) {
         journey.launchToMainMenu();
         journey.press();
         journey.wait(10000);
     }},
    {"StoriesInvitation", CONTENT_ROOT + storiesModeNarration(FIRST_STORY.invitation), MODULES_LIST,
     [](AppJourney& journey) { intoMode(journey, Mode::Stories); }},
    {"Create", LANGUAGES + "createmode/en/93_narration.mp3", MODULES_LIST,
     [](AppJourney& journey) { intoMode(journey, Mode::Create); }},
    {"VideoRoom", LANGUAGES + "youtubemode/en/96_PlaceCharacter.mp3", MODULES_LIST,
     [](AppJourney& journey) { intoMode(journey, Mode::Videos); }},
    {"StoryEffects", firstClipSound(), STORIES + "en_storiesmetadata.json",
     [](AppJourney& journey) {
         intoMode(journey, Mode::Stories);
         journey.visit(FIRST_STORY.figure, FIRST_STORY.location);
         journey.wait(5000);
     }},
    {"GameOpening", CONTENT_ROOT + "gamesmode/games/painter_shop/painter_paths.mp4", GAMES_LIST,
     [](AppJourney& journey) {
         intoMode(journey, Mode::Games);
         journey.visit("painter", "shop");
         journey.wait(5000);
     }},
};

/// A file of a screen or a mode whose item's metadata cannot be read either, so that nothing tells whether the server
/// still holds the file.
struct UnreadableItem {
    const ModeFile& file;
    std::string metadata; ///< In the storage.

    friend std::ostream& operator<<(std::ostream& out, const UnreadableItem& item) { return out << item.file.name; }
};

const ModeFile& modeFile(std::string_view name)
{
    return *std::ranges::find(MODE_FILES, name, &ModeFile::name);
}

const UnreadableItem UNREADABLE_ITEMS[] = {
    {modeFile("StoriesInvitation"), LANGUAGES + "storiesmode/metadata.json"},
    {modeFile("GameOpening"), CONTENT_ROOT + "gamesmode/games/painter_shop/metadata.json"},
};

class LostFileJourney : public AppJourney {
protected:
    /// Deletes the file under its marker, as a device may lose it.
    static void lose(const std::string& path)
    {
        ASSERT_TRUE(runtime().storage().exists(path + ".done"));
        runtime().storage().removeFile(path);
    }

    /// The child comes to the place that plays the lost file, which is passed over and forgotten; the next start,
    /// through the download screen to the main menu, fetches it again.
    void expectPassedOverAndFetchedAgain(const ModeFile& file)
    {
        file.reach(*this);
        EXPECT_THAT(takeErrors(), ::testing::IsEmpty());
        EXPECT_THAT(events(EventKind::Log),
                    Contains(AllOf(HasSubstr("WARNING"), HasSubstr(file.path), HasSubstr("next start"))).Times(1))
            << "a screen that asks again is not told again";
        EXPECT_FALSE(runtime().storage().exists(file.list + ".done"));
        EXPECT_FALSE(runtime().storage().exists(file.path + ".done"));

        server().journal().clear();
        launch();
        tapWithin(60000, "v_btn");
        require(untilSeen(60000, "main_menu", "idle"));
        EXPECT_TRUE(runtime().storage().exists(file.path));
        EXPECT_TRUE(runtime().storage().exists(file.path + ".done"));
        EXPECT_TRUE(runtime().storage().exists(file.list + ".done"));
        std::vector<std::string> fetched; // Beside the lists and the items' metadata.
        for (const json& request : server().journal().entries())
            if (const std::string path = request["path"];
                !path.ends_with("metadata.json") && !path.ends_with("version.json"))
                fetched.push_back(path);
        const std::string onServer = file.path.substr(file.path.find('/', CONTENT_ROOT.size()));
        EXPECT_THAT(fetched, ::testing::ElementsAre(HasSubstr(onServer))) << "the other files are all there";
    }
};

class LostModeFileJourney : public LostFileJourney, public ::testing::WithParamInterface<ModeFile> {};

TEST_P(LostModeFileJourney, IsPassedOverWithAWarningAndFetchedAgainAtTheNextStart)
{
    install();
    lose(GetParam().path);
    expectPassedOverAndFetchedAgain(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, LostModeFileJourney, ::testing::ValuesIn(MODE_FILES),
                         ::testing::PrintToStringParamName());

class UnreadableItemJourney : public LostFileJourney, public ::testing::WithParamInterface<UnreadableItem> {};

TEST_P(UnreadableItemJourney, ALostFileIsTakenForOneThatTheServerHoldsAndFetchedAgainAtTheNextStart)
{
    const UnreadableItem& item = GetParam();
    install();
    lose(item.file.path);
    const std::string metadata = runtime().storage().read(item.metadata);
    runtime().storage().save(item.metadata, metadata.substr(0, metadata.size() / 2));
    expectPassedOverAndFetchedAgain(item.file);
    EXPECT_EQ(runtime().storage().read(item.metadata), metadata);
}

INSTANTIATE_TEST_SUITE_P(Items, UnreadableItemJourney, ::testing::ValuesIn(UNREADABLE_ITEMS),
                         ::testing::PrintToStringParamName());

TEST_F(LostFileJourney, ALostNarrationThatTheDiskRefusesToForgetIsPassedOverAndTheModePlaysOn)
{
    const std::string narration = CONTENT_ROOT + storiesModeNarration(FIRST_STORY.invitation);
    install();
    lose(narration);
    // The languages' folder has turned read-only, so that neither the list nor the file's marker can be deleted.
    FailingDisk disk(runtime().storage().nativePath(LANGUAGES));
    disk.fail({.open = EROFS, .write = EROFS, .sync = EROFS, .remove = EROFS});

    intoMode(*this, Mode::Stories);
    EXPECT_THAT(takeErrors(), ::testing::IsEmpty());
    EXPECT_THAT(events(EventKind::Log),
                Contains(AllOf(HasSubstr("WARNING"), HasSubstr(narration), HasSubstr("Cannot delete"))).Times(1));
    visit(FIRST_STORY.figure, FIRST_STORY.location);
    EXPECT_TRUE(until(1000, [] { return runtime().stage().windows().numChildren() > 0; })) << "the story plays";
}

class OlderContentJourney : public AppJourney {
protected:
    /// Rewrites a list as the server gave it last, without the item.
    static void leaveOut(const std::string& list, const char* key, const std::string& remoteList,
                         const std::string& item)
    {
        json document = json::parse(runtime().storage().read(list));
        ASSERT_EQ(document[key].erase(item), 1u);
        runtime().storage().save(remoteList, document.dump());
    }
};

TEST_F(OlderContentJourney, WhatTheContentDoesNotHoldIsPassedOverAndNoStartWaitsForIt)
{
    const EditionStory& story = editionStories().back();
    const std::string invitation = CONTENT_ROOT + storiesModeNarration(story.invitation);
    const std::string module = LANGUAGES + "storiesmode/metadata.json";
    const std::string storiesList = STORIES + "en_storiesmetadata.json";
    const std::string placeMe = LANGUAGES + "youtubemode/en/96_PlaceCharacter.mp3";
    const std::string opening = CONTENT_ROOT + "gamesmode/games/painter_shop/painter_paths.mp4";
    install();
    // The content, on the device and on the server, came before the story and its invitation; the server no
    // longer holds the Video Room's narrations nor the painter's game, whose files the device has lost.
    json metadata = json::parse(runtime().storage().read(module));
    json& names = metadata["narrationsFileNamesList"];
    names.erase(std::ranges::find(names, json(story.invitation + ".mp3")));
    runtime().storage().save(module, metadata.dump());
    runtime().storage().removeFile(invitation);
    runtime().storage().removeFile(invitation + ".done");
    leaveOut(storiesList, "stories", STORIES + "remote_storiesMetadata/en_storiesmetadata.json", story.name());
    runtime().storage().save(storiesList,
                             runtime().storage().read(STORIES + "remote_storiesMetadata/en_storiesmetadata.json"));
    runtime().storage().removeDirectory(STORIES + story.name());
    leaveOut(MODULES_LIST, "modules", LANGUAGES + "remote_languagesMetadata/en_languagesmetadata.json", "youtubemode");
    runtime().storage().removeFile(placeMe);
    leaveOut(GAMES_LIST, "games", CONTENT_ROOT + "gamesmode/games/remoteGamesMetadata/gamesmetadata.json",
             "painter_shop");
    runtime().storage().removeFile(opening);

    intoMode(*this, Mode::Stories);
    visit(story.figure, story.location);
    wait(5000);
    chooseMode(Mode::Videos);
    wait(10000);
    chooseMode(Mode::Games);
    wait(10000);
    visit("painter", "shop");
    wait(5000);
    EXPECT_THAT(takeErrors(), ::testing::IsEmpty());
    for (const std::string& lost : {invitation, "Story " + story.name(), placeMe, opening})
        EXPECT_THAT(events(EventKind::Log),
                    Contains(AllOf(HasSubstr("WARNING"), HasSubstr(lost), HasSubstr("server does not hold it"))));
    for (const std::string& list : {MODULES_LIST, storiesList, GAMES_LIST})
        EXPECT_TRUE(runtime().storage().exists(list + ".done")) << list;

    // Offline, as a device that has not updated its content may well be.
    restart({.isOnline = false});
    launch();
    require(untilSeen(60000, "main_menu", "idle"));
    EXPECT_THAT(events(EventKind::Analytics), ::testing::Not(Contains("Download.Start")));
}

} // namespace
} // namespace lunko::testing
