/*
 * Follows a recipe from its text in a .sounds file to notes, to samples and to the files of a
 * package. The first tests check the notes and the mistakes that RecipeBook reports; later ones
 * synthesise the score and measure its length, its loudness or the strength of a pitch. The
 * fixture's tests write their source to art/ui/test.sounds, whose sound `a` is known as ui/a. The
 * final test reads the project's own art instead.
 */
#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/RecipeBook.h"
#include "tools/sound/SoundBuilder.h"
#include "tools/sound/Synthesiser.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <complex>
#include <numbers>

namespace lunko::tools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class RecipeTest : public ::testing::Test {
protected:
    // Writes over the previous source and reads it with a new RecipeBook, so the cases of a loop
    // do not see one another's sounds. The source has to define `a`; other sounds in it serve as
    // helpers.
    Score scoreOf(std::string_view source)
    {
        writeFile(folder / "art/ui/test.sounds", source);
        return RecipeBook({folder / "art"}).score("ui/a");
    }

    TemporaryFolder folder;
};

/// "start+seconds@hertz" for each note.
std::string describe(const Score& score)
{
    std::vector<std::string> notes;
    for (const Note& note : score.notes)
        notes.push_back(fmt::format("{:.3g}+{:.3g}@{:.0f}", note.start, note.seconds, fmt::join(note.hertz, ">")));
    return fmt::format("{} /{:.3g}", fmt::join(notes, " "), score.seconds);
}

// Multiplies the samples by a turning complex tone and adds them up, as one term of a Fourier
// transform: a part at this pitch adds up in step, while others largely cancel out. The sum grows
// with the length, so compare strengths within one audio only.
double strengthAt(const Audio& audio, double hertz)
{
    std::complex<double> sum;
    for (std::size_t i = 0; i < audio.size(); ++i)
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * double(i) / SAMPLE_RATE) * double(audio.left[i]);
    return std::abs(sum);
}

TEST_F(RecipeTest, ReadsTheNotation)
{
    // With steps of 1 s and a full gate, the times below simply count steps. A hyphen lengthens
    // the note before it, a dot rests, and :2 lasts two steps. A plus sounds notes together, >
    // glides, and brackets with *2 repeat. Thus "A4 - - . A3:2 .:2" is 3 steps of A4, a rest, 2 of
    // A3 and 2 of rest, 8 in all.
    const std::pair<std::string, std::string> cases[] = {
        {"A4 C#5 Bb3 300 x", "0+1@440 1+1@554 2+1@233 3+1@300 4+1@523 /5"},
        {"A4 - - . A3:2 .:2", "0+3@440 4+2@220 /8"},
        {"A4+A5 - A3>A4", "0+2@440 0+2@880 2+1@220>440 /3"},
        {"(A4 (A5)*2)*2", "0+1@440 1+1@880 2+1@880 3+1@440 4+1@880 5+1@880 /6"},
        {"$p $p-12*2", "0+1@440 2+1@220 4+1@220 /6"},
        {"at=2 step=0.5 transpose=12 A4 \\\n  A4 # A4", "2+0.5@880 2.5+0.5@880 /3"}};
    for (const auto& [notes, expected] : cases)
        EXPECT_EQ(describe(scoreOf("sound a step=1\n  pattern p A4 .\n  flute gate=1 " + notes)), expected) << notes;

    // At tempo 20 a beat lasts 60 / 20 = 3 s and holds two steps of 1.5 s. Full swing divides it 2
    // to 1 instead, into 2 s and 1 s.
    EXPECT_EQ(describe(scoreOf("sound a tempo=20 swing=1\n  flute gate=1 A4 A4")), "0+2@440 2+1@440 /3");
}

TEST_F(RecipeTest, AMistakeNamesItsLine)
{
    // Blank lines count towards the number given. In the circle of `use`, the line named is the
    // one that leads back to ui/a, not the one that starts it.
    const std::pair<std::string, std::string> cases[] = {
        {"sound a\n  kazoo C4", ":2: 'kazoo' is neither"},
        {"sound a\n\n  bell H4", ":3: 'H4' is not a note"},
        {"sound a\n  bell C4+", ":2: '' is not a note"},
        {"sound a\n  bell C4 loud=1", ":2: unknown option 'loud'"},
        {"sound a tempo=fast\n  bell C4", ":1: 'fast' should be a number"},
        {"sound a bar=4\n  bell C4:4 | C4:3 |", ":2: a bar line after 7 steps"},
        {"sound a\n  bell (C4", ":2: a '(' is never closed"},
        {"sound a\n  bell C4)", ":2: a ')' closes nothing"},
        {"sound a\n  bell $tune", ":2: no pattern 'tune'"},
        {"sound a\n  use b", ":2: there is no sound 'b'"},
        {"sound a\n  use b\nsound b\n  use ui/a", ":4: 'ui/a' uses itself"},
        {"sound a\n  bell C4\nsound a\n  bell C4", ":3: 'ui/a' is already defined"},
        {"sound a\n    bell C4\n  bell C4", ":3: the indentation"},
        {"sound ../a\n  bell C4", ":1: a name cannot"},
        {"sound a", ":1: the recipe is empty"}};
    for (const auto& c : cases) {
        EXPECT_THAT([&] { scoreOf(c.first); }, ThrowsMessage<std::runtime_error>(HasSubstr("test.sounds" + c.second)));
    }
}

TEST_F(RecipeTest, AUsedRecipeIsDelayedHurriedAndTransposed)
{
    const Audio audio =
        synthesise(scoreOf("sound a\n  use b at=1 speed=4 transpose=12\nsound b reverb=0\n  whistle A4:20 gate=1"));
    EXPECT_NEAR(audio.seconds(), 1.6, 0.1);
    // 880 is A4 raised by twelve semitones. Neither the unraised 440 nor 831, a semitone too low,
    // may come near its strength, so the fourfold speed must leave the pitch alone.
    EXPECT_GT(strengthAt(audio, 880), 10 * std::max({strengthAt(audio, 440), strengthAt(audio, 831)}));
    Audio before = audio;
    // at=1 delays the sound by a second, so the first SAMPLE_RATE samples have to be exactly zero.
    before.resize(SAMPLE_RATE);
    EXPECT_EQ(before.peak(), 0);
}

TEST_F(RecipeTest, EveryInstrumentComesOutEquallyLoudAndEndsInSilence)
{
    for (const Instrument& instrument : instruments()) {
        SCOPED_TRACE(instrument.name);
        // The volume of 0.01 would leave the sound very faint, so the test passes only if loudness
        // is evened out afterwards. The `x` stands for a note without a written pitch, which works
        // for any instrument.
        const Audio audio = synthesise(scoreOf(fmt::format("sound a\n  {} x:2 x:2 vol=0.01", instrument.name)));
        EXPECT_NEAR(loudnessOf(audio), EFFECT_LOUDNESS, 1);
        EXPECT_EQ(audio.left.back(), 0);
    }
}

TEST_F(RecipeTest, NothingClipsHoweverMuchIsPiledUp)
{
    // With every=0 the four repeats fall on the same moment, each at ten times the volume. The
    // lower bound on the peak makes sure that the sound is held back rather than lost.
    const Audio audio = synthesise(scoreOf("sound a\n  use b vol=10 repeat=4 every=0\nsound b\n  kick x"));
    EXPECT_GT(audio.peak(), 0.5);
    EXPECT_LT(audio.peak(), 0.8);
}

TEST_F(RecipeTest, ALoopIsAsLongAsWrittenAndItsEndRingsIntoItsStart)
{
    const Audio audio = synthesise(scoreOf("music a tempo=120\n  harp . . . C3"));
    // At tempo 120 a step lasts 0.25 s, so the four steps make exactly one second. The ring of C3,
    // which comes on the last step, must not lengthen the loop.
    ASSERT_EQ(audio.size(), std::size_t{SAMPLE_RATE});
    Audio start = audio;
    start.resize(samplesIn(0.05));
    // Rests are written here, so what sounds in the first 0.05 s is the end of C3 carried over.
    EXPECT_GT(start.peak(), audio.peak() / 4);
    // The last sample is followed by the first when the loop repeats, and a jump between them
    // would click.
    EXPECT_NEAR(audio.left.front(), audio.left.back(), audio.peak() / 20);
}

TEST_F(RecipeTest, ThePackageFollowsTheRecipes)
{
    const BuildCache cache(folder / "cache");
    const auto build = [&](std::string_view source) {
        writeFile(folder / "art/ui/test.sounds", source);
        buildSounds(folder / "art", folder / "package", cache);
        return readFile(folder / "package/ui/a.mp3");
    };
    writeFile(folder / "package/ui/Buttons.pack", "not ours");
    const std::string first = build("sound a\n  use b\nsound b\n  pop C5\nsound c\n  pop C6");
    // The recipe of `a` is the same in both sources and only `b` differs, so a cached result has
    // to depend on the sounds it uses as well.
    EXPECT_NE(build("sound a\n  use b\nsound b\n  pop D5"), first);
    // `c` is gone from the second source, so its file has to go too, while a file that the builder
    // did not make stays.
    EXPECT_THAT(findFiles(folder / "package", ""), ElementsAre("ui/Buttons.pack", "ui/a.mp3", "ui/b.mp3"));
}

TEST(ArtSoundsTest, EachFigureSoundsTheFiremansTunesAsLoudAsHe)
{
    const RecipeBook book({LUNKO_ART_DIR});
    for (const char* kind : {"OnBoard", "WrongCharacter", "HitBird", "HitElectrocute", "Anticipation"}) {
        // The fireman's version of each kind sets the mark, so a change to his tune may call for
        // changes to the other three.
        const double firemans = loudnessOf(synthesise(book.score(fmt::format("games/clouds/fireman_{}Sound", kind))));
        for (const char* figure : {"painter", "doctor", "chef"}) {
            SCOPED_TRACE(fmt::format("{} {}", figure, kind));
            EXPECT_NEAR(loudnessOf(synthesise(book.score(fmt::format("games/clouds/{}_{}Sound", figure, kind)))),
                        firemans, 1);
        }
    }
}

} // namespace
} // namespace lunko::tools
