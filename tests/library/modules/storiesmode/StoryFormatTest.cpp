/*
 * Exercises stories on three sides: the checks on their JSON, the nodes used in play and the paths
 * of their files. StoryTreeWalker hands each node of a document to a visitor, here either a
 * recorder of the order or ValidationStoryVisitor, which gathers its findings as messages. The
 * fixture first saves a few files for story "s", so which files count as missing depends on what a
 * document names. The chosen language matters too, as it is part of the narration and option
 * paths.
 */
#include "library/modules/gamesmode/GamesDirectories.h"
#include "library/modules/storiesmode/parse/StoryDocument.h"
#include "library/modules/storiesmode/parse/ValidationStoryVisitor.h"
#include "library/modules/storiesmode/play/StoryNodes.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"
#include "settingsandservices/download/ContentTest.h"

#include <nlohmann/json.hpp>

namespace lunko::testing {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class StoryFormatTest : public ContentTest {
protected:
    StoryFormatTest()
    {
        // Empty files are enough, since validation asks whether a file exists and not what it
        // holds. The clip "mute" has no narration on purpose.
        for (const char* file : {"video/c.mp4", "video/mute.mp4", "narration_en/c_en.mp3", "t_en/q_en.mp3"})
            runtime().storage().save(STORY + file, "");
    }

    std::vector<std::string> errorsOf(const std::string& document)
    {
        // A new visitor for each document keeps the errors of one from showing up in the next.
        ValidationStoryVisitor visitor(stories, "s");
        visitor.setFilesManager(injector.get<IFileManager>());
        StoryTreeWalker().walk(json::parse(document), visitor);
        std::vector<std::string> messages;
        for (const ValidationError& error : visitor.errors())
            messages.push_back(error.message());
        return messages;
    }

    static std::string notFound(const std::string& file)
    {
        return "File not found: " + runtime().storage().nativePath(STORY + file);
    }

    static std::string empty(const std::string& key) { return "Expected field '" + key + "' is null or empty string"; }

    static std::string storyWithOptions(const std::string& options)
    {
        // The options are pasted in as raw JSON, so a test can also pass something that is no
        // array. Clip "c" and audio "q" both have their files, which leaves the options as the
        // only source of errors.
        return R"({"video": "c", "next": {"audio": "q", "options": )" + options + "}}";
    }

    static inline const std::string STORY = "com/orvix/lunkotown/storiesmode/stories/s/";
    Ref<IStoriesDirectories> stories = injector.get<IStoriesDirectories>();
};

TEST_F(StoryFormatTest, TheWalkVisitsEachNodeAfterThoseBelowIt)
{
    struct Recorder final : IStoryVisitor {
        void visitVideoNode(const json& clip) override { order += StoryDocument::textOf(clip, "video"); }
        void visitChoiceNode(const json& choice) override { order += StoryDocument::textOf(choice, "audio"); }
        void visitOptionNode(const json& option) override { order += StoryDocument::textOf(option, "figure"); }

        std::string order;
    } recorder;

    // The values 0, "" and false for "next" end a branch just as a missing one does: they add
    // nothing to the order.
    StoryTreeWalker().walk(json::parse(R"({"video": "R", "next": {"audio": "C", "options": [
        {"figure": "A", "next": {"video": "X", "next": 0}},
        {"figure": "B", "next": {"video": "Y", "next": {"audio": "D", "options": [
            {"figure": "E", "next": {"video": "Z", "next": ""}}, {"figure": "F", "next": false}]}}}]}})"),
                           recorder);
    // Option A follows its clip X. Below B, clip Z comes before E, then F, their choice D, the
    // clip Y and B itself. The outer choice C and the root R come last.
    EXPECT_EQ(recorder.order, "XAZEFDYBCR");
}

TEST_F(StoryFormatTest, AChoiceTakesTheFirstOptionThatMatchesInAnyLetterCase)
{
    const auto option = [](const char* figure, const char* event, const char* clip) {
        return make<OptionNode>(figure, "Shop", event, make<VideoNode>(clip, false, nullptr));
    };
    // The first two options differ only in letter case and in their clip, so the clip that comes
    // back tells which of them was taken. "Émile" needs a comparison that folds letters beyond
    // ASCII.
    const auto choice =
        make<ChoiceNode>("q", std::vector{option("PAINTER", "attach", "first"), option("painter", "attach", "second"),
                                          option("Émile", "detach", "lifted")});
    const auto next = [&](const char* figure, const char* location, const char* event) {
        return toText(choice->nextVideoNodeForStoryEvent({figure, location, event}));
    };
    EXPECT_EQ(next("Painter", "SHOP", "attach"), "{VideoNode: videoName=first}");
    EXPECT_EQ(next("éMILE", "shop", "detach"), "{VideoNode: videoName=lifted}");
    // All three of figure, location and event must match: here only the event is wrong, and in the
    // next check only the location.
    EXPECT_EQ(next("painter", "shop", "detach"), "null");
    EXPECT_EQ(next("painter", "park", "attach"), "null");
    // An option holds its figure in lower case, whatever the case it was made with.
    EXPECT_EQ(choice->options()[2]->figureAlias(), "émile");
}

TEST_F(StoryFormatTest, ValidationReportsEveryFaultInTheOrderOfTheWalk)
{
    const auto wrongEvent = [](const std::string& value, const std::string& option) {
        return "Event type error: expected 'attach' or 'detach' but was '" + value + "' for node dynamic object " +
               option;
    };
    // The keys are in alphabetical order and without spaces, as nlohmann::json writes an object by
    // default, because the expected message ends in this same text.
    const std::string capital = R"({"event":"Attach","figure":"f","location":"l","next":{"video":"c"}})";
    const std::string noOptions = "No options for choice node";
    // One fault can give several messages, and their order counts. A video of 0 is reported as
    // empty and then also looked for as "video/0.mp4". A null option lacks each of its fields, and
    // its event reads as "undefined". A "next" of 7 is not taken for an end, as 0 is, but checked
    // as a choice without fields. With "audioDisabled" true, no narration is looked for.
    const std::pair<std::string, std::vector<std::string>> CASES[] = {
        {storyWithOptions(R"([{"figure": "f", "location": "l", "event": "detach", "next": {"video": "c"}}])"), {}},
        {R"({"video": "mute", "audioDisabled": true})", {}},
        {R"({"video": "mute", "audioDisabled": false})", {notFound("narration_en/mute_en.mp3")}},
        {R"({"video": "../s/video/c", "audioDisabled": true})", {"File not found: ../s/video/c"}},
        {R"({"video": 0, "audioDisabled": true})", {empty("video"), notFound("video/0.mp4")}},
        {storyWithOptions("[]"), {empty("options"), noOptions}},
        {storyWithOptions(R"("text")"), {noOptions}},
        {storyWithOptions("[" + capital + "]"), {wrongEvent("Attach", capital)}},
        {storyWithOptions("[null]"),
         {empty("figure"), empty("location"), empty("next"), empty("event"), wrongEvent("undefined", "null"),
          noOptions}},
        {R"({"video": "c", "next": 7})",
         {empty("audio"), notFound("t_en/undefined_en.mp3"), empty("options"), noOptions}},
    };
    for (const auto& [document, errors] : CASES)
        EXPECT_THAT(errorsOf(document), ElementsAreArray(errors)) << document;

    // The clip itself still exists, so after the change of language only the French narration is
    // missing.
    choose("fr");
    EXPECT_THAT(errorsOf(R"({"video": "c"})"), ElementsAre(notFound("narration_fr/c_fr.mp3")));

    // A visitor without a file manager makes the walk throw, rather than return a list of errors;
    // errorsOf therefore sets one before it walks.
    ValidationStoryVisitor withoutFiles(stories, "s");
    EXPECT_THROW(StoryTreeWalker().walk(json::object(), withoutFiles), Error);
}

TEST_F(StoryFormatTest, PlaybackFindsTheFilesWhereTheDownloadPutsThem)
{
    Storage& storage = runtime().storage();
    EXPECT_EQ(stories->absolutePathForStory("s"), storage.nativePath(STORY) + "/");
    // The fixture's constructor saves no "fx/c.mp3": forming a path or URL does not depend on the
    // file being there.
    EXPECT_EQ(stories->absolutePathForStorySoundFX("s", "c"), storage.nativePath(STORY + "fx/c.mp3"));
    EXPECT_EQ(stories->localURLForStorySoundFX("s", "c"), storage.url(STORY + "fx/c.mp3"));
    EXPECT_EQ(stories->localURLForStoryVideo("s", "c"), storage.url(STORY + "video/c.mp4"));
    // The language code goes into both the folder and the file name. Videos and sound effects
    // carry none.
    EXPECT_EQ(stories->localURLForStoryAudio("s", "c"), storage.url(STORY + "narration_en/c_en.mp3"));
    EXPECT_EQ(stories->localURLForStoryOption("s", "q"), storage.url(STORY + "t_en/q_en.mp3"));

    const auto games = injector.get<IGamesDirectories>();
    const std::string video = "com/orvix/lunkotown/gamesmode/games/g/v.mp4";
    // Unlike the story paths above, this lookup depends on the file: the same call gives nothing
    // before the save and the native path after it.
    EXPECT_EQ(games->gameVideoFileFromRelativePath("g/v.mp4"), std::nullopt);
    storage.save(video, "");
    EXPECT_EQ(games->gameVideoFileFromRelativePath("g/v.mp4"), storage.nativePath(video));
}

TEST_F(StoryFormatTest, NoPathIsFormedFromANameThatIsNotPlain)
{
    // The names cover the empty one, the two dot folders, both kinds of slash and two control
    // characters. Each must be refused by all four places that build a path or URL from a name.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a\nb", "a\x7f"}) {
        EXPECT_THROW(stories->relativePathForVideos(name), Error) << name;
        EXPECT_THROW(stories->localURLForStoryAudio("s", name), Error) << name;
        EXPECT_THROW(injector.get<IGamesDirectories>()->absoluteURLForGame(name), Error) << name;
        EXPECT_THROW(injector.get<ILanguagesDirectories>()->relativePathForLanguageModule(name), Error) << name;
    }
}

} // namespace
} // namespace lunko::testing
