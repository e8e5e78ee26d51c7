/*
 * Turns the outline lines of `.sounds` files into scores. The constructor only checks headers and
 * stores each recipe under its folder and name; a body is read when its score is asked for, so
 * mistakes there show up later. compile() takes a recipe's lines in order, gathering patterns,
 * adding notes for layers and calling parts() for `use` lines, which calls compile() again for the
 * recipe named. A chain of recipe pointers runs through this recursion to stop cycles.
 */
#include "tools/sound/RecipeBook.h"

#include "tools/common/Files.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/Notation.h"

#include <fmt/format.h>

#include <algorithm>

namespace lunko::tools {
namespace {

constexpr double LONGEST = 3600;

/// How a recipe counts time.
struct Metre {
    double secondsPerBeat;
    double beatsPerStep;
    double stepsPerBar;
    double swing;

    /// Swing delays the middle of each beat.
    double secondsAt(double beats) const
    {
        // The distance to the nearest whole beat, 0 to 0.5, so whole beats stay put. With swing 1,
        // beat 0.5 moves to 0.5 + 0.5 / 3 = 0.667.
        const double fromBeat = std::abs(std::remainder(beats, 1));
        return (beats + swing * fromBeat / 3) * secondsPerBeat;
    }
};

LineWords headerOf(const OutlineLine& line)
{
    LineWords words(line, {"tempo", "step", "bar", "swing", "reverb", "level", "length"});
    const std::string& keyword = words.plain().front();
    if (words.plain().size() != 2 || (keyword != "sound" && keyword != "loop" && keyword != "music"))
        line.fail("expected 'sound NAME', 'loop NAME' or 'music NAME'");
    if (words.plain()[1].find_first_of("/\\.") != std::string::npos)
        line.fail("a name cannot hold '/', '\\' or '.'");
    return words;
}

const Instrument& instrumentNamed(const std::string& name, const OutlineLine& line)
{
    std::vector<std::string_view> known;
    for (const Instrument& instrument : instruments()) {
        if (instrument.name == name)
            return instrument;
        known.push_back(instrument.name);
    }
    line.fail(fmt::format("'{}' is neither 'use', 'pattern' nor an instrument ({})", name, fmt::join(known, ", ")));
}

void addPattern(Patterns& patterns, const OutlineLine& line, const Metre& metre)
{
    const LineWords words(line, {});
    if (words.plain().size() < 3)
        line.fail("expected 'pattern NAME NOTES'");
    // The right side is evaluated first, so parsePhrase sees the patterns as they stood before
    // this line. A repeated name replaces the earlier phrase.
    patterns[words.plain()[1]] = parsePhrase(line, std::span(words.plain()).subspan(2), patterns, metre.stepsPerBar);
}

void addLayer(Score& score, const OutlineLine& line, const Patterns& patterns, const Metre& metre)
{
    const LineWords words(line, {"at", "step", "vol", "pan", "transpose", "ring", "gate", "strum", "vibrato", "rate"});
    const Instrument& instrument = instrumentNamed(words.plain().front(), line);
    const double at = words.number("at", 0, LONGEST).value_or(0);
    const double step = words.number("step", 0.001, 64).value_or(metre.beatsPerStep);
    const double volume = words.number("vol", 0, 10).value_or(1);
    const double factor = std::exp2(words.number("transpose", -48, 48).value_or(0) / 12);
    const double gate = words.number("gate", 0.05, 4).value_or(0.9);
    const double strum = words.number("strum", 0, 1).value_or(0);
    const Note model{.instrument = &instrument,
                     .pan = words.number("pan", -1, 1).value_or(0),
                     .ring = words.number("ring", 0.05, 10).value_or(1),
                     .vibrato = {words.number("vibrato", 0, 24).value_or(instrument.vibrato.semitones),
                                 words.number("rate", 0, 200).value_or(instrument.vibrato.hertz)}};

    // A bar keeps its length in beats when the layer has its own step: 16 steps of 0.25 beats are
    // 4 beats, so with step=0.5 the layer gets 8 steps per bar. A `stepsPerBar` of 0 stays 0.
    const Phrase phrase =
        parsePhrase(line, std::span(words.plain()).subspan(1), patterns, metre.stepsPerBar * metre.beatsPerStep / step);
    if (phrase.tones.empty())
        line.fail("the layer has no notes");
    for (const Phrase::Tone& tone : phrase.tones) {
        Note& note = score.notes.emplace_back(model);
        const double start = metre.secondsAt(at + tone.start * step);
        // Strum is in seconds, whatever the tempo, and shifts the start without changing the
        // length below.
        note.start = start + strum * tone.placeInChord;
        // Both ends pass through secondsAt, so swing changes lengths too. With swing 1, a
        // half-beat note on the beat lasts 0.667 beats before the gate, and the one after it
        // 0.333.
        note.seconds = (metre.secondsAt(at + (tone.start + tone.steps) * step) - start) * gate;
        note.volume = volume * tone.volume;
        note.hertz = tone.hertz.empty() ? std::vector{instrument.hertz} : tone.hertz;
        for (double& hertz : note.hertz)
            hertz *= factor;
    }
    // Taken from the phrase's steps, not from its tones, so rests at the end count. The longest
    // layer wins.
    score.seconds = std::max(score.seconds, metre.secondsAt(at + phrase.steps * step));
}

void addParts(Score& score, std::vector<Score::Part> parts, float gain)
{
    for (Score::Part& part : parts) {
        score.seconds = std::max(score.seconds, part.start + (part.seconds > 0 ? part.seconds : part.score.seconds));
        // The score's loudness covers only its own notes, so the recipe's level has to reach the
        // parts as a gain.
        part.volume *= gain;
        score.parts.push_back(std::move(part));
    }
}

} // namespace

RecipeBook::RecipeBook(const std::vector<std::filesystem::path>& roots)
{
    for (const auto& root : roots) {
        for (const auto& file : findFiles(root, ".sounds")) {
            for (const OutlineLine& line : readOutline(root / file)) {
                const std::string name = file.parent_path() / headerOf(line).plain()[1];
                // All roots share this map, and so do sounds, loops and music: a key met twice is
                // an error that names the first place.
                const auto [entry, isNew] = _recipes.try_emplace(name, Recipe{line, file.parent_path()});
                if (!isNew)
                    line.fail(fmt::format("'{}' is already defined at {}", name, entry->second.line.place));
            }
        }
    }
}

std::vector<std::string> RecipeBook::names() const
{
    std::vector<std::string> names;
    for (const auto& [name, recipe] : _recipes)
        names.push_back(name);
    return names;
}

Score RecipeBook::score(const std::string& name) const
{
    return compile(_recipes.at(name), {});
}

std::vector<Score::Part> RecipeBook::parts(const OutlineLine& line, const std::string& folder) const
{
    return parts(line, folder, 1, {});
}

// The chain comes by value. Each call adds its recipe to its own copy, so a recipe may be used
// twice side by side and only a true cycle is refused.
Score RecipeBook::compile(const Recipe& recipe, Chain chain) const
{
    chain.push_back(&recipe);
    const LineWords header = headerOf(recipe.line);
    const bool isMusic = header.plain().front() == "music";
    const double level = header.number("level", -30, 10).value_or(0);
    // Without a tempo a beat is one second and a step 0.1 seconds. With one, a step is half a
    // beat, so tempo 120 gives steps of 0.25 seconds.
    const Metre metre{60 / header.number("tempo", 10, 2000).value_or(60),
                      header.number("step", 0.001, 64).value_or(header.text("tempo") ? 0.5 : 0.1),
                      header.number("bar", 1, 256).value_or(0), header.number("swing", 0, 1).value_or(0)};
    Score score{.loudness = (isMusic ? MUSIC_LOUDNESS : EFFECT_LOUDNESS) + level,
                .reverb = header.number("reverb", 0, 1).value_or(isMusic ? 0.3 : 0.12),
                .isLoop = header.plain().front() != "sound"};

    Patterns patterns;
    for (const OutlineLine& line : recipe.line.children) {
        if (!line.children.empty())
            line.children.front().fail("nothing nests here; end a line with '\\' to continue it");
        // A line with neither keyword is taken for a layer, so a misspelt keyword ends in
        // instrumentNamed's message. Patterns have to stand above the lines that play them.
        if (line.text.starts_with("pattern "))
            addPattern(patterns, line, metre);
        else if (line.text.starts_with("use "))
            addParts(score, parts(line, recipe.folder, metre.secondsPerBeat, chain), gainOf(level));
        else
            addLayer(score, line, patterns, metre);
    }
    if (score.notes.empty() && score.parts.empty())
        recipe.line.fail("the recipe is empty");
    // Replaces the length gathered from the lines, be it longer or shorter, and is not swung.
    if (const auto beats = header.number("length", 0.01, LONGEST))
        score.seconds = *beats * metre.secondsPerBeat;
    return score;
}

std::vector<Score::Part> RecipeBook::parts(const OutlineLine& line, const std::string& folder, double secondsPerBeat,
                                           const Chain& chain) const
{
    const LineWords words(line, {"at", "vol", "transpose", "speed", "repeat", "every", "for"});
    const std::string& name = words.expect(2, words.plain().front() + " RECIPE [options]")[1];
    const auto found = _recipes.find(name.find('/') == std::string::npos ? folder + '/' + name : name);
    if (found == _recipes.end())
        line.fail(fmt::format("there is no sound '{}'", name));
    // Comparing pointers works because map entries keep their address. The test must come before
    // compile(), which would otherwise recurse without end.
    if (std::ranges::count(chain, &found->second) > 0)
        line.fail(fmt::format("'{}' uses itself", name));

    const auto seconds = [&](const char* option) {
        return words.number(option, 0, LONGEST).value_or(0) * secondsPerBeat;
    };
    Score::Part part{compile(found->second, chain), seconds("at"), words.number("vol", 0, 10).value_or(1),
                     seconds("for")};
    part.score.transpose(words.number("transpose", -48, 48).value_or(0));
    part.score.hurry(words.number("speed", 0.1, 10).value_or(1));

    // Read after hurry(), so repeats follow the changed length: a 4 second sound at speed=2 comes
    // back every 2 seconds.
    const double interval = words.text("every") ? seconds("every") : part.score.seconds;
    std::vector<Score::Part> parts;
    for (double left = words.number("repeat", 1, 256).value_or(1); left >= 1; --left, part.start += interval)
        parts.push_back(part);
    return parts;
}

} // namespace lunko::tools
