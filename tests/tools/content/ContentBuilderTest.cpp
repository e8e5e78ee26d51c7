/*
 * Builds small content trees in a temporary folder and inspects what comes out: JSON documents,
 * lists of files, and sound and pictures decoded again with ffmpeg. The fixture lays down a
 * version, a drawing and two sounds that films can name; a test then writes its own items, calls
 * build() and reads below `out`. The builds of one test share a cache folder and an output folder,
 * so a later one meets what an earlier one left. The last test looks at failures instead, and
 * expects each message to name a file and a line.
 */
#include "tools/content/ContentBuilder.h"

#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/content/Script.h"
#include "tools/content/Subprocess.h"
#include "tools/sound/Loudness.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace lunko::tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// The left of the picture is red; a blue drawing from the art slides in to cover it.
constexpr auto RIG = R"(
armature stage
  bone back rect=0,0,2048,1154,#ff0000
  bone curtain draw=props/things#curtain at=2048,0
  animation close 0.25
    curtain x 0:0 0.25:-2048
)";

// The text in `more` lands beside the curtain, so a test can change the file while the shape that
// the rig draws stays the same.
std::string sheet(std::string_view colour, std::string_view more = "")
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" data-scale="0.125">{}
                          <rect id="curtain" width="2048" height="1154" fill="{}"/></svg>)",
                       more, colour);
}

// Gives a test its own content, art, cache and output below one temporary folder, with helpers
// that write the sources and decode the results.
class ContentBuilderTest : public ::testing::Test {
protected:
    ContentBuilderTest()
    {
        write("version", "4002");
        writeFile(folder / "art/props/things.svg", sheet("#0000ff"));
        writeFile(folder / "art/ui/ui.sounds", "sound pop\n  pop C5\nmusic tune\n  flute C5 E5");
    }

    void write(const fs::path& file, std::string_view text) { writeFile(folder / "content" / file, text); }

    // A name that is defined in one language but missing from another can fail the build, so tests
    // write the same file everywhere first and then overwrite the language they care about.
    void writeInEveryLanguage(const fs::path& item, const fs::path& file, std::string_view text)
    {
        for (const std::string_view language : LANGUAGES)
            write(item / language / file, text);
    }

    void build()
    {
        // The cache is opened anew on each call but over the same folder, so a second build()
        // finds what the first one kept. One cache serves as both of the caches that buildContent
        // takes.
        const BuildCache cache(folder / "cache");
        buildContent({folder / "content", folder / "art", folder / "out"}, cache, cache);
    }

    json document(const fs::path& file) { return json::parse(readFile(folder / "out" / file)); }

    // The options go between the input and the output file, where ffmpeg applies them to the
    // output. Each call writes over the same `decoded` file, which -y permits, so its bytes are
    // read back before the next call.
    std::string decode(const fs::path& file, std::vector<std::string> options)
    {
        options.insert(options.begin(), {"ffmpeg", "-y", "-v", "error", "-i", folder / "out" / file});
        options.push_back(folder / "decoded");
        runSubprocess(options);
        return readFile(folder / "decoded");
    }

    Audio sound(const fs::path& file)
    {
        // The pan filter keeps the first channel alone and f32le writes bare 32-bit floats, so
        // four bytes make one sample. The cast reads them as they lie, which needs a little-endian
        // machine. Both sides of the result hold that one channel, so a difference between left
        // and right does not show in these tests.
        const std::string bytes = decode(file, {"-af", "pan=mono|c0=c0", "-f", "f32le"});
        const auto* first = reinterpret_cast<const float*>(bytes.data());
        const Samples samples(first, first + bytes.size() / sizeof(float));
        return {samples, samples};
    }

    /// The strongest colour of each frame: "rrrbb".
    std::string frames(const fs::path& file)
    {
        // ffmpeg shrinks each frame to one pixel of three bytes, so the string gets one letter per
        // frame and its length is the number of frames.
        const std::string pixels = decode(file, {"-s", "1x1", "-pix_fmt", "rgb24", "-f", "rawvideo"});
        std::string colours;
        // The position of the greatest byte picks the letter: 10, 20, 200 gives position 2, a 'b'.
        // The bytes are compared as unsigned, since 200 in a signed char would be -56 and lose to
        // 20. A tie goes to the earlier colour, so a black frame reads as 'r'.
        for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 3)
            colours += "rgb"[std::max_element(pixel, pixel + 3, std::less<unsigned char>()) - pixel];
        return colours;
    }

    // Tells how many seconds pass before the sound sets in, as the length that trimming takes off
    // the start. The audio is passed by value, so the caller's copy keeps its silence.
    static double onsetOf(Audio audio)
    {
        const double whole = audio.seconds();
        audio.trimStart(30);
        return whole - audio.seconds();
    }

    TemporaryFolder folder;
};

TEST_F(ContentBuilderTest, AModulesTopicsAreMergedListedAndSpokenEquallyLoud)
{
    // The file holds a backslash and an 'n' here, which must come out as a real line break in the
    // JSON.
    writeInEveryLanguage("languages/toolbar", "a.texts", "1_title  One\\ntwo");
    writeInEveryLanguage("languages/toolbar", "b.texts", "2_title  Été");
    writeInEveryLanguage("languages/toolbar", "a.narration", "hello  Hello there");
    // The quotes let a name contain a space. The @ words change the voice within the line, and [2]
    // adds two seconds of pause, hence the 3.1 s expected below against 1 s for the plain line.
    writeInEveryLanguage("languages/toolbar", "b.narration", "\"two words\" @chef Hello [2] @doctor there");
    // This number shows up beside the module in the list of modules. The stories and games below
    // have no such file and are listed with 1.
    write("languages/toolbar/version", "7");
    build();

    // The content's 4002 stays as it is under 4 and becomes 1002 under 1: the thousands follow the
    // folder.
    EXPECT_EQ(document("4/version.json"), json({{"contentversion", 4002}}));
    EXPECT_EQ(document("1/version.json"), json({{"contentversion", 1002}}));
    EXPECT_EQ(document("1/languages/it_languagesmetadata.json"), R"({"modules": {"toolbar": 7}})"_json);
    EXPECT_EQ(document("4/languages/toolbar/metadata.json"), R"({"textsLocalizationFileName": "textslocalization.json",
        "narrationsFileNamesList": ["hello.mp3", "two words.mp3"]})"_json);
    EXPECT_EQ(document("4/languages/toolbar/ar/textslocalization.json"),
              R"({"1_title": "One\ntwo", "2_title": "Été"})"_json);

    const Audio plain = sound("4/languages/toolbar/en/hello.mp3");
    const Audio paused = sound("4/languages/toolbar/de/two words.mp3");
    EXPECT_NEAR(plain.seconds(), 1, 0.5);
    EXPECT_NEAR(paused.seconds(), 3.1, 0.6);
    // Two seconds of silence must not count as quiet speech, or the paused line would be made
    // louder than the plain one.
    EXPECT_NEAR(loudnessOf(plain, Measure::Speech), NARRATION_LOUDNESS, 1);
    EXPECT_NEAR(loudnessOf(paused, Measure::Speech), NARRATION_LOUDNESS, 1);

    // The topic goes from every language at once, as a name missing from only some would be a
    // mistake. The second build then has to take "two words.mp3" out of the output that the first
    // one left.
    for (const std::string_view language : LANGUAGES)
        fs::remove(folder / "content/languages/toolbar" / language / "b.narration");
    build();
    EXPECT_THAT(findFiles(folder / "out/4/languages/toolbar/fr", ""),
                ElementsAre("hello.mp3", "textslocalization.json"));
}

TEST_F(ContentBuilderTest, ARecordingTakesTheSynthesisersPlace)
{
    writeInEveryLanguage("languages/toolbar", "a.narration", "hello  Hi");
    // The recording is a second of silence and then three seconds of tone, as adelay counts in
    // milliseconds. The expected 3 s, not 4, shows that the silence is cut off.
    runSubprocess(
        {"ffmpeg", "-f", "lavfi", "-i", "sine=d=3,adelay=1000", folder / "content/languages/toolbar/fr/hello.wav"});
    build();
    const Audio recorded = sound("4/languages/toolbar/fr/hello.mp3");
    EXPECT_NEAR(recorded.seconds(), 3, 0.15);
    EXPECT_NEAR(loudnessOf(recorded, Measure::Speech), NARRATION_LOUDNESS, 1);
    // The recording stands in for French alone, so English still gets the synthesised word, which
    // takes less than a second.
    EXPECT_LT(sound("4/languages/toolbar/en/hello.mp3").seconds(), 1);
}

TEST_F(ContentBuilderTest, AStoryIsATreeWhoseShotsWaitForTheSlowestLanguage)
{
    write("stories/chef_park/set.rig", RIG);
    writeInEveryLanguage("stories/chef_park", "a.narration", "hi  Hi\nwho  Who?");
    // The longer German line makes German the slowest language, so it decides how long the shot
    // that says `hi` lasts.
    write("stories/chef_park/de/a.narration", "hi  Hallo [0.5] du\nwho  Wer?");
    write("stories/chef_park/story.film", R"(
clip start
  shot stage seconds=0.5
  shot stage close say=hi
    cue ui/pop at=0.5
  ask who
    place fireman shop end
    lift chef park end
clip end
  shot stage close
)");
    build();

    const fs::path story = "4/stories/chef_park";
    EXPECT_EQ(document("4/stories/ar_storiesmetadata.json"), R"({"stories": {"chef_park": 1}})"_json);
    // `place` comes out as the event "attach" and `lift` as "detach". The clip `end` says nothing,
    // which is what "audioDisabled" tells.
    EXPECT_EQ(document(story / "metadata.json"), R"({"video": "start", "next": {"audio": "who", "options": [
        {"figure": "fireman", "location": "shop", "event": "attach", "next": {"video": "end", "audioDisabled": true}},
        {"figure": "chef", "location": "park", "event": "detach", "next": {"video": "end", "audioDisabled": true}}
        ]}})"_json);
    EXPECT_THAT(findFiles(folder / "out" / story, "_fr.mp3"),
                ElementsAre("narration_fr/start_fr.mp3", "t_fr/who_fr.mp3"));

    const std::string picture = frames(story / "video/start.mp4");
    const Audio german = sound(story / "narration_de/start_de.mp3");
    // At 24 frames a second the first shot's 0.5 s makes 12 red frames. In the second the curtain
    // needs 0.25 s, or 6 frames, to cross the picture and covers half of it after 3, so blue takes
    // over after 15 frames or one more.
    EXPECT_THAT(picture, ::testing::MatchesRegex("r{15,16}b+"));
    // The same pictures serve every language, so they run until 0.4 s after the longest narration
    // ends.
    EXPECT_NEAR(double(picture.size()) / 24, german.seconds() + 0.4, 0.05);
    // The first shot takes 0.5 s, and the voice sets in 0.3 s into the second.
    EXPECT_NEAR(onsetOf(german), 0.8, 0.1);
    // The cue's at=0.5 counts from the start of its own shot, which begins at 0.5 s, so the pop is
    // heard at 1 s.
    EXPECT_NEAR(onsetOf(sound(story / "fx/start.mp3")), 1, 0.1);
    // `end` has no cue, yet it gets an effects file, as long as the 0.25 s animation of its one
    // shot.
    EXPECT_NEAR(sound(story / "fx/end.mp3").seconds(), 0.25, 0.01);
}

TEST_F(ContentBuilderTest, AnOpeningOutlastsItsNarrationAndAVideoCarriesItsSound)
{
    writeInEveryLanguage("languages/gamesmode", "a.narration", "intro  Go");
    // The one-second pause makes Italian the slowest here, so the length of the opening is checked
    // against the Italian file.
    write("languages/gamesmode/it/a.narration", "intro  [1] Via");
    write("games/chef_school/set.rig", RIG);
    write("games/chef_school/opening.film", "opening race narration=gamesmode/intro\n  shot stage close");
    write("videos/songs/set.rig", RIG);
    write("videos/songs/en/a.narration", "hi  Hi");
    write("videos/songs/videos.film", "video song\n  music ui/tune\n  shot stage close say=hi at=1");
    build();

    EXPECT_EQ(document("4/games/gamesmetadata.json"), R"({"games": {"chef_school": 1}})"_json);
    EXPECT_EQ(document("4/games/chef_school/metadata.json"), R"({"video": "race"})"_json);
    EXPECT_NEAR(double(frames("4/games/chef_school/race.mp4").size()) / 24,
                sound("4/languages/gamesmode/it/intro.mp3").seconds() + 0.4, 0.05);

    // A video has its sound within the file, and lies outside the numbered folders.
    Audio song = sound("videos/song.mp4");
    EXPECT_NEAR(song.seconds(), double(frames("videos/song.mp4").size()) / 24, 0.1);
    EXPECT_NEAR(loudnessOf(song), NARRATION_LOUDNESS, 2);
    // The voice starts at 1 s, so cutting the song to 0.9 s leaves the music alone, which has a
    // loudness of its own.
    song.resize(samplesIn(0.9));
    EXPECT_NEAR(loudnessOf(song), MUSIC_LOUDNESS, 2);
}

TEST_F(ContentBuilderTest, AFilmIsRenderedAgainOnlyWhenItsPicturesChange)
{
    write("games/g/set.rig", RIG);
    write("games/g/opening.film", "opening o\n  shot stage close");
    build();
    // Marks what the cache holds, so that a film which comes from there can be told from a new one.
    const std::string rendered = readFile(folder / "out/4/games/g/o.mp4");
    // The entry is found by its bytes, so the test need not know how the cache names its files.
    // Its name stays and only its contents change, so a later hit copies "kept" into the output.
    for (const fs::path& entry : findFiles(folder / "cache", "")) {
        if (readFile(folder / "cache" / entry) == rendered)
            writeFile(folder / "cache" / entry, "kept");
    }

    // The sheet's bytes change but the curtain does not, so the film has to come from the cache. A
    // key made from the whole text of the sheet would fail here.
    writeFile(folder / "art/props/things.svg", sheet("#0000ff", R"(<circle id="unseen" r="2000"/>)"));
    build();
    EXPECT_EQ(readFile(folder / "out/4/games/g/o.mp4"), "kept");

    writeFile(folder / "art/props/things.svg", sheet("#00ff00"));
    build();
    // The last frame is the one to look at, as the curtain has covered the red by then.
    EXPECT_EQ(frames("4/games/g/o.mp4").back(), 'g');
}

TEST_F(ContentBuilderTest, AMistakeNamesItsFileAndLine)
{
    // `clip` fills two lines, so what a case adds to it starts on the third. `ask` adds the
    // question as the third line and ends with the indentation of the fourth, where the choice of
    // each case goes.
    const std::string clip = "clip a\n  shot stage close\n";
    const std::string ask = clip + "  ask who\n    ";
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"languages/m/de/b.narration", "\nextra  Mehr", "de/b.narration:2: 'extra' is missing from en/"},
        {"languages/m/en/b.texts", "title  Title", "en/b.texts:1: 'title' is missing from fr/"},
        {"languages/m/en/b.narration", "who  Again", "en/b.narration:1: 'who' is already defined"},
        {"languages/m/notes/a.narration", "who  Who?", "notes/a.narration:1: this file belongs in"},
        {"languages/m/en/a.narration", "who  @pirate Arr", "en/a.narration:1: there is no voice 'pirate'"},
        {"languages/m/en/a.narration", "../who  Who", "en/a.narration:1: '../who' cannot be"},
        {"languages/m/en/who.wav", "no sound", "en/a.narration:1: ffmpeg failed"},
        {"stories/s/story.film", "clip a\n  shot wings close", "story.film:2: no rig in this folder defines"},
        {"stories/s/story.film", "clip a\n  shot stage open", "story.film:2: 'stage' has no animation 'open'"},
        {"stories/s/story.film", "clip a\n  shot stage", "story.film:2: the shot has no length"},
        {"stories/s/story.film", "clip a\n  shot stage say=what", "story.film:2: there is no narration 'what'"},
        {"stories/s/story.film", clip + "    cue ui/bang", "story.film:3: there is no sound 'ui/bang'"},
        {"stories/s/story.film", ask + "place chef park b", "story.film:4: there is no clip 'b'"},
        {"stories/s/story.film", ask + "place chef park a", "story.film:4: this leads back to 'a'"},
        {"stories/s/story.film", ask + "place chef moon a", "story.film:4: 'moon' should be one of"},
        {"stories/s/story.film", clip + "clip b\n  shot stage close", "story.film:3: no choice leads to this clip"}};
    // Each case starts from the same content and then adds or replaces one file. The languages are
    // deleted first, since a stray file from an earlier case would fail the build with its own
    // message; the story's files are simply written over.
    for (const auto& c : cases) {
        fs::remove_all(folder / "content/languages");
        writeInEveryLanguage("languages/m", "a.narration", "who  Who?");
        writeInEveryLanguage("stories/s", "a.narration", "who  Who?");
        write("stories/s/set.rig", RIG);
        write("stories/s/story.film", clip);
        write(c.file, c.text);
        EXPECT_THAT([&] { build(); }, ThrowsMessage<std::runtime_error>(HasSubstr(c.message)));
    }
}

} // namespace
} // namespace lunko::tools
