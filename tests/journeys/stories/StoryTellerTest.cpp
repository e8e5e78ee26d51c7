/*
 * Plays stories by placing figures on a board and lifting them off, and compares what is shown and
 * heard with each story's metadata.json. That document is a tree: a clip either ends the story or
 * leads to a choice, whose options each name a figure, a location, an event and the next clip. The
 * tests enter the mode first, because they read the documents from the device's own storage. Some
 * then damage or remove stored files and expect the story to be refused until the next start has
 * fetched them again; others check the picture and what a lost board leaves in memory.
 */
#include "AppJourney.h"
#include "edition/LunkoTownBoardSet.h"
#include "installation/Installation.h"
#include "library/util/JsonFile.h"
#include "library/util/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Storage.h"
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <nlohmann/json.hpp>

#include <set>

namespace lunko::testing {
namespace {

using nlohmann::json;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using Story = EditionStory;

const Story& FIRST = editionStories()[0];

constexpr const char* LOCATIONS[] = {LunkoTownBoardSet::SHOP, LunkoTownBoardSet::PARK, LunkoTownBoardSet::TOWNSQUARE,
                                     LunkoTownBoardSet::SCHOOL};

std::string folderOf(const Story& story)
{
    return CONTENT_ROOT + "storiesmode/stories/" + story.name() + '/';
}

/// The options to take, one for each choice, from the first clip to an ending.
using Way = std::vector<json>;

// Builds the ways from their endings back: each option is put in front of every way that leads on
// from its clip. Two options that each lead to a choice between two endings give four ways of two
// options. An option is copied with the whole tree below it, so a caller can go on to the next
// clip through option["next"].
std::vector<Way> waysThrough(const json& clip)
{
    // An ending gives one empty way, not none; with none, the loops below would find nothing to
    // put an option in front of, and the result would be empty for the whole story.
    if (!clip.contains("next"))
        return {{}};
    std::vector<Way> ways;
    for (const json& option : clip["next"]["options"])
        for (Way rest : waysThrough(option["next"])) {
            rest.insert(rest.begin(), option);
            ways.push_back(std::move(rest));
        }
    return ways;
}

/// Whether a choice anywhere in the story waits for that figure to be lifted off that location.
bool awaitsLift(const json& clip, const std::string& figure, const std::string& location)
{
    if (!clip.contains("next"))
        return false;
    // Looks beyond the choice at hand: an option that does not match is followed into its own
    // clip, down to the endings.
    return std::ranges::any_of(clip["next"]["options"], [&](const json& option) {
        return (option["event"] == "detach" && option["figure"] == figure && option["location"] == location) ||
               awaitsLift(option["next"], figure, location);
    });
}

class StoryTellerTest : public AppJourney {
protected:
    explicit StoryTellerTest(const TestDevice& device = {.isOnline = true}) : AppJourney(device) {}

    // Reads the copy in the device's storage, so it needs a story that has been downloaded, which
    // means after enter(). A test that overwrites the document has to take its good copy
    // beforehand.
    static json documentOf(const Story& story)
    {
        return json::parse(runtime().storage().read(folderOf(story) + "metadata.json"));
    }

    static bool isClipShowing() { return runtime().stage().windows().numChildren() > 0; }

    /// How often the selection has invited a figure to its story.
    long invitations() const
    {
        // Counts over the whole record of sounds, so a test compares two counts to see whether a
        // new invitation has come.
        return std::ranges::count_if(events(EventKind::Sound), [](const std::string& sound) {
            return std::ranges::any_of(editionStories(), [&](const Story& story) {
                return sound.find(story.invitation) != std::string::npos;
            });
        });
    }

    void enter()
    {
        launchInto(Mode::Stories);
        require(until(5000, "80_start"));
    }

    void start(const Story& story)
    {
        visit(story.figure, story.location);
        require(until(100, isClipShowing));
    }

    // Also leads on from a clip whose file cannot be played, where waiting does not.
    void skipClip() { host().tap(runtime().stage().overlay().bounds().center()); }

    // Returns without waiting for the clip that follows. A figure that is placed stays on the
    // board, where a later "detach" option can lift it off again.
    void choose(const json& option)
    {
        const std::string figure = option["figure"];
        const std::string location = option["location"];
        option["event"] == "attach" ? place(figure, location) : lift(figure, location);
    }

    /// Lets the clip play out, and checks that it came with its sounds.
    void watch(const json& clip)
    {
        // Expects the clip to have been started already. The video event is compared with the
        // latest one, so a clip that started after this one would fail the check.
        const std::string name = clip["video"];
        require(until(1000, [&] { return isSounding(name + ".mp3"); }));
        EXPECT_EQ(events(EventKind::Video).back(), name + ".mp4");
        // A clip without the "audioDisabled" key counts as narrated. The narration has to sound
        // exactly when the key is not true, so an unwanted one fails as well.
        EXPECT_EQ(isSounding("_en.mp3"), !clip.value("audioDisabled", false)) << name;
        require(until(120000, [] { return !isClipShowing(); }));
    }

    void expectShown(const json& choice)
    {
        EXPECT_TRUE(isSounding(choice["audio"].get<std::string>() + "_en.mp3"));
        EXPECT_TRUE(driver().canTap("stories_menu_bt"));
        // A figure to lift fades out as it is lifted off, so its mark is looked for over one round of that.
        for (const json& option : choice["options"]) {
            const std::string place = option["location"].get<std::string>() + "_stories";
            const std::string figure =
                option["figure"].get<std::string>() + (option["event"] == "attach" ? "_icon_anim" : "_stories");
            // Both marks are looked up in one condition because they have to be there at the same
            // moment.
            EXPECT_TRUE(until(2400, [&] { return scene::armature(place) && scene::armature(figure); }))
                << option["figure"] << option["location"];
        }
    }

    void awaitSelection()
    {
        require(until(30000, [] { return scene::armature("select_story_icon").has_value(); }));
        wait(600);
    }

    /// Starts the application again on the same storage, through the download and the tutorial into the stories mode.
    void enterAgain()
    {
        launch();
        tapWithin(60000, "v_btn");
        require(until(60000, "130_please_press_button"));
        press();
        require(until(10000, "MainTutorial"));
        playTutorial();
        chooseMode(Mode::Stories);
        require(until(5000, "80_start"));
    }

    /// What the device has asked the server for in the story's folder since the journal was last cleared.
    std::vector<std::string> fetchedOf(const Story& story)
    {
        // The slashes on both sides of the name keep out a story whose name merely contains this
        // one. The paths stay in the order of the journal, which the tests compare too.
        std::vector<std::string> fetched;
        for (const json& request : server().journal().entries())
            if (request["path"].get<std::string>().find("/stories/" + story.name() + '/') != std::string::npos)
                fetched.push_back(request["path"]);
        return fetched;
    }
};

class EveryStoryTest : public StoryTellerTest, public ::testing::WithParamInterface<Story> {};

TEST_P(EveryStoryTest, EveryWayThroughHasTwoChoicesAndReachesOneOfSeveralEndings)
{
    const Story& story = GetParam();
    enter();
    const json root = documentOf(story);
    std::set<std::string> endings;

    // Each way begins again at the first clip, so the selection has to be back at the end of the
    // loop body before the next start.
    for (const Way& way : waysThrough(root)) {
        EXPECT_GE(way.size(), 2U);
        start(story);
        // Walks down the tree, first at the root and then inside the options of this way, which
        // keep their copies alive until the loop body ends.
        const json* clip = &root;
        for (const json& option : way) {
            watch(*clip);
            expectShown((*clip)["next"]);
            choose(option);
            clip = &option["next"];
            // With a limit of 0 no time may pass: the branch has to follow from the placement or
            // lift itself.
            ASSERT_TRUE(until(0, "branch=" + story.name() + ' ' + (*clip)["video"].get<std::string>()));
        }
        watch(*clip);
        ASSERT_TRUE(until(0, "Story.End name=" + story.name()));
        endings.insert((*clip)["video"]);
        awaitSelection();
    }
    // Ways that share an ending count once here, since the set holds each clip name a single time.
    EXPECT_GE(endings.size(), 2U);
    // The selection has come back after each way, yet this narration may have been heard just
    // once.
    EXPECT_EQ(events().count("24_discover_lunko_town"), 1U);
}

TEST_P(EveryStoryTest, ItsFigureAnywhereElseGetsAHint)
{
    const Story& story = GetParam();
    enter();
    for (const std::string location : LOCATIONS) {
        if (location == story.location)
            continue;
        place(story.figure, location);
        ASSERT_TRUE(until(100, "Story.Missing figure=" + story.figure + " location=" + location));
        EXPECT_TRUE(isSounding(story.options + ".mp3"));
        ASSERT_TRUE(until(11000, story.locationOptions));
        EXPECT_TRUE(scene::bone(story.figure + "_story_icon"));
        // Figures are compared, not stories, because another story with the same figure would
        // rightly have this icon on show.
        for (const Story& other : editionStories()) {
            if (other.figure != story.figure) {
                EXPECT_FALSE(scene::bone(other.figure + "_story_icon"));
            }
        }
        // The hint that shows is the one that runs to the story's own location.
        std::vector<std::string> hints;
        for (const scene::SeenArmature& hint : scene::armatures(story.figure + "_at_*"))
            hints.push_back(hint.name);
        EXPECT_THAT(hints, ElementsAre(story.figure + "_at_" + story.location + "_hint"));

        // The icon has to go before the next location is tried, or the check there could be met by
        // the old one.
        lift(story.figure, location);
        ASSERT_TRUE(until(3000, [&] { return !scene::bone(story.figure + "_story_icon"); }));
        wait(500);
    }
    // However many wrong places were tried, none may have started a clip.
    EXPECT_THAT(events(EventKind::Video), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stories, EveryStoryTest, ::testing::ValuesIn(editionStories()),
                         ::testing::PrintToStringParamName());

TEST_F(StoryTellerTest, AChoiceWaitsForItsOwnEventAndTheStoriesButtonEndsTheStory)
{
    enter();
    start(FIRST);
    const json story = documentOf(FIRST);
    const json option = story["next"]["options"][0];
    // The option is taken while the clip still runs, so it must not count: after the skip the
    // choice stands open and no further clip shows.
    choose(option);
    skipClip();
    EXPECT_FALSE(isClipShowing());

    const Story& other = editionStories().back();
    // Finds a location from which no choice in the whole story waits for this figure to be lifted,
    // so that the lift below cannot match an option. If there is none, the assertion stops the
    // test before the iterator is used.
    const auto* location = std::ranges::find_if(
        LOCATIONS, [&](const std::string& location) { return !awaitsLift(story, other.figure, location); });
    ASSERT_NE(location, std::end(LOCATIONS));
    lift(other.figure, *location);
    // Ten minutes go by, and the choice neither times out nor takes an option by itself.
    wait(600000);
    EXPECT_FALSE(isClipShowing());
    EXPECT_EQ(events().count(
                  substitute("No option found for Figure={0} Location={1}, EventType=detach", other.figure, *location)),
              1U);

    tap("stories_menu_bt");
    ASSERT_TRUE(until(0, "Story.Skip name=" + FIRST.name()));
    ASSERT_TRUE(until(1000, "24_discover_lunko_town"));
    awaitSelection();
    EXPECT_FALSE(driver().canTap("stories_menu_bt"));
}

TEST_F(StoryTellerTest, AStoryThatCannotBePlayedIsFetchedAgainAtTheNextStartAndThenPlays)
{
    const std::string list = CONTENT_ROOT + "storiesmode/stories/en_storiesmetadata.json";
    enter();
    const json good = documentOf(FIRST);
    const std::string text = good.dump();
    json escaping = good;
    // The path climbs out of the story's folder and comes back to the very clip that is there. It
    // is therefore the path that is refused, not a missing file.
    escaping["video"] = "../../" + FIRST.name() + "/video/" + good["video"].get<std::string>();
    json unnarrated = good;
    unnarrated["video"] = "no_such_clip";
    std::string bottomless;
    // The loop includes its upper bound, so it opens MAX_JSON_DEPTH + 1 objects, matched by as
    // many closing braces. The text is well formed and just one level too deep.
    for (int level = 0; level <= MAX_JSON_DEPTH; ++level)
        bottomless += R"({"next":)";
    bottomless += "null" + std::string(MAX_JSON_DEPTH + 1, '}');

    // Each entry pairs a document with text that the warning has to hold.
    const std::pair<std::string, const char*> broken[] = {
        {text.substr(0, text.size() / 2), "not valid JSON"},
        {"\x89PNG\r\n\x1a\n", "not valid JSON"},
        {"[]", ""},
        {bottomless, "nested too deeply"},
        {escaping.dump(), ""},
        {unnarrated.dump(), "File not found"},
    };
    for (const auto& [document, error] : broken) {
        runtime().storage().save(folderOf(FIRST) + "metadata.json", document);
        // Taken before the visit, so that the wait below is met by a new invitation and not by an
        // earlier one. The selection has to go on after the refusal.
        const long invited = invitations();
        visit(FIRST.figure, FIRST.location);
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_THAT(events(EventKind::Log), Contains(AllOf(HasSubstr("WARNING"), HasSubstr(FIRST.name()),
                                                           HasSubstr("next start"), HasSubstr(error))));
        EXPECT_FALSE(isClipShowing());
        ASSERT_TRUE(until(11000, [&] { return invitations() > invited; }));
    }
    EXPECT_THAT(events(EventKind::Analytics), Not(Contains(HasSubstr("Story.Start"))));

    // The story is off the device's list, which no longer passes for complete; every file stays.
    const json stories = json::parse(runtime().storage().read(list))["stories"];
    EXPECT_FALSE(stories.contains(FIRST.name()));
    // Exactly one story fewer than in the list that the content comes with, so the others have not
    // been dropped along with it.
    EXPECT_EQ(stories.size(),
              json::parse(tools::readFile(contentPath("4/stories/en_storiesmetadata.json")))["stories"].size() - 1);
    // Without this mark the next start takes up the list again; the mark is back once the story
    // has been repaired.
    EXPECT_FALSE(runtime().storage().exists(list + ".done"));
    EXPECT_TRUE(runtime().storage().exists(folderOf(FIRST) + "video/" + good["video"].get<std::string>() + ".mp4"));

    // Cleared before the restart, so that the requests of the first download are not counted with
    // those of the second.
    server().journal().clear();
    enterAgain();
    start(FIRST);
    watch(good);

    EXPECT_EQ(documentOf(FIRST), good);
    EXPECT_TRUE(runtime().storage().exists(list + ".done"));
    EXPECT_THAT(fetchedOf(FIRST), ElementsAre(HasSubstr("metadata.json"))) << "its files are all there";
}

/// Files of the first story that it cannot be played without, by their paths in the story's folder, in the order of
/// their download.
struct LostFiles {
    // Becomes part of the test's name through operator<<, so it may hold only letters, digits and
    // underscores, and has to be unique in the table.
    const char* kind;
    // A function, not a list, because the names come from the document, which can be read only
    // while the test runs. The first path is the one that the warning has to name.
    std::vector<std::string> (*pathsIn)(const json& story);

    friend std::ostream& operator<<(std::ostream& out, const LostFiles& files) { return out << files.kind; }
};

std::string clipOf(const json& story)
{
    return "video/" + story["video"].get<std::string>() + ".mp4";
}
std::string narrationOf(const json& story)
{
    return "narration_en/" + story["video"].get<std::string>() + "_en.mp3";
}

const LostFiles LOST_FILES[] = {
    {"Clip", [](const json& story) { return std::vector{clipOf(story)}; }},
    {"Narration", [](const json& story) { return std::vector{narrationOf(story)}; }},
    {"TransitionNarration",
     [](const json& story) { return std::vector{"t_en/" + story["next"]["audio"].get<std::string>() + "_en.mp3"}; }},
    {"ClipAndNarration",
     [](const json& story) {
         return std::vector{clipOf(story), narrationOf(story)};
     }},
};

class LostFileTest : public StoryTellerTest, public ::testing::WithParamInterface<LostFiles> {};

TEST_P(LostFileTest, AStoryWhoseFileIsGoneFetchesItAgainAtTheNextStartAndThenPlays)
{
    enter();
    const json story = documentOf(FIRST);
    // The document is expected first, then the lost files in the order of pathsIn. The whole list
    // is compared, so fetching a file that was still there would fail the test.
    std::vector<::testing::Matcher<std::string>> fetched{HasSubstr("metadata.json")};
    for (const std::string& lost : GetParam().pathsIn(story)) {
        // Shows that the download of this file was complete, so a later request for it comes from
        // the loss.
        ASSERT_TRUE(runtime().storage().exists(folderOf(FIRST) + lost + ".done"));
        runtime().storage().removeFile(folderOf(FIRST) + lost);
        fetched.push_back(HasSubstr('/' + lost));
    }

    visit(FIRST.figure, FIRST.location);
    EXPECT_THAT(events(EventKind::Log), Contains(AllOf(HasSubstr("WARNING"), HasSubstr("next start"),
                                                       HasSubstr(GetParam().pathsIn(story).front()))));
    EXPECT_FALSE(isClipShowing());

    server().journal().clear();
    enterAgain();
    EXPECT_THAT(fetchedOf(FIRST), ElementsAreArray(fetched));
    start(FIRST);
    watch(story);
    // The narration of the choice is heard here and not in the clip, so the case that loses it
    // needs this check.
    expectShown(story["next"]);
}

INSTANTIATE_TEST_SUITE_P(Stories, LostFileTest, ::testing::ValuesIn(LOST_FILES), ::testing::PrintToStringParamName());

TEST_F(StoryTellerTest, AChoiceWithAMissingNarrationAndUnknownAliasesStillShowsTheRest)
{
    enter();
    json document = documentOf(FIRST);
    json& options = document["next"]["options"];
    // A copy, because the insertions below move the elements of the array.
    const json sound = options[0];
    for (const char* key : {"figure", "location"}) {
        // Each round puts a copy in front and spoils one key. In the end the first option has the
        // unknown location, the second the unknown figure, and the third is the sound one.
        options.insert(options.begin(), sound);
        options[0][key] = "Dragon";
    }
    runtime().storage().save(folderOf(FIRST) + "metadata.json", document.dump());
    start(FIRST);
    wait(1000);
    // Removed once the story is running; were it missing at the start, the story would be refused,
    // as LostFileTest shows.
    runtime().storage().removeDirectory(folderOf(FIRST) + "t_en");
    skipClip();

    // The errors come in the order of the options, location before figure, and give the alias in
    // lower case.
    EXPECT_THAT(takeErrors(), ElementsAre("Fail to find location armature: dragon", HasSubstr("dragon")));
    EXPECT_THAT(events(EventKind::Log),
                Contains(AllOf(HasSubstr("WARNING"), HasSubstr("t_en/"), HasSubstr("next start"))));
    EXPECT_TRUE(driver().canTap("stories_menu_bt"));
    choose(sound);
    EXPECT_TRUE(until(100, isClipShowing));
}

TEST_F(StoryTellerTest, AClipThatFailsWaitsForTheSkipButtonAndOneSkippedAtOnceStaysSilent)
{
    enter();
    const std::string clip = documentOf(FIRST)["video"];
    place(FIRST.figure, FIRST.location);
    // No time passes between the placement and the skip, so the clip's sound has not begun and
    // must not begin afterwards.
    skipClip();
    wait(1000);
    EXPECT_FALSE(isSounding(clip + ".mp3"));
    tap("stories_menu_bt");
    awaitSelection();

    // The file exists but holds no video, so the story starts and the clip itself fails.
    runtime().storage().save(folderOf(FIRST) + "video/" + clip + ".mp4", "rubbish");
    visit(FIRST.figure, FIRST.location);
    wait(60000);
    EXPECT_FALSE(scene::armature("arrow_*"));
    skipClip();
    EXPECT_TRUE(scene::armature("arrow_*"));
}

class ClipSurroundTest : public StoryTellerTest, public ::testing::WithParamInterface<Size> {
protected:
    // The size has to be known when the device is made. GetParam() is static and can therefore be
    // called before the parameter base is constructed.
    ClipSurroundTest() : StoryTellerTest({.size = GetParam(), .isOnline = true}) {}
};

TEST_P(ClipSurroundTest, TheTownFillsTheScreenAroundAClipAndGivesWayToTheChoice)
{
    enter();
    start(FIRST);
    wait(1000);
    EXPECT_EQ(blackPixelsAroundTheVideo(), 0);
    skipClip();
    EXPECT_TRUE(scene::armature("arrow_*"));
    EXPECT_FALSE(scene::armature("video_surround_*"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ClipSurroundTest, ::testing::ValuesIn(SCREEN_SHAPES), screenShapeName);

TEST_F(StoryTellerTest, LosingTheBoardInAClipOrAtAChoiceLeavesNothingBehind)
{
    enter();
    loseAndRegainBoard();
    wait(20000);
    // Measured after one loss and return of the board, so whatever these load and keep is already
    // in the figures. The wait is as long as the one before each comparison.
    const auto before = stats();

    for (const bool isAtChoice : {false, true}) {
        start(FIRST);
        wait(500);
        if (isAtChoice)
            skipClip();
        loseAndRegainBoard();
        EXPECT_FALSE(isClipShowing());
        EXPECT_EQ(runtime().stage().overlay().width(), 0);
        wait(20000);
        // Fewer objects than before are accepted, but the textures have to match to the byte.
        EXPECT_LE(stats().objects, before.objects);
        EXPECT_EQ(stats().textureBytes, before.textureBytes);
    }
}

} // namespace
} // namespace lunko::testing
