/*
 * Turns the words of a written tune into a phrase: tones with a start, a length and frequencies,
 * plus a total length in steps. The parser keeps a stack of phrases; items are appended to the top
 * one, '(' pushes a new one, and ')' pops it and appends it to the one below, transposed or
 * repeated. Notes, groups and named patterns all go through the same append. The code after each
 * call to fail counts on it not returning.
 */
#include "tools/sound/Notation.h"

#include <fmt/core.h>

#include <cmath>

namespace lunko::tools {
namespace {

/// Takes the mark and what follows it off the word, and gives what followed.
std::optional<std::string> cutSuffix(std::string& word, std::string_view marks)
{
    const auto position = word.find_first_of(marks);
    if (position == std::string::npos)
        return std::nullopt;
    // The mark stays at the front of the suffix, so "+5" keeps its sign; callers that want only
    // the number skip one character.
    std::string suffix = word.substr(position);
    word.erase(position);
    return suffix;
}

// Good for one phrase, since the stack is not reset. It keeps references, so the line and the
// patterns have to outlive it.
class PhraseParser {
public:
    PhraseParser(const OutlineLine& line, const Patterns& patterns, double stepsPerBar)
        : _line(line), _patterns(patterns), _stepsPerBar(stepsPerBar)
    {}

    Phrase parse(std::span<const std::string> words)
    {
        for (const std::string& word : words)
            read(word);
        if (_open.size() > 1)
            _line.fail("a '(' is never closed");
        return _open.back();
    }

private:
    void read(std::string word)
    {
        for (; word.starts_with('('); word.erase(0, 1))
            _open.emplace_back();
        // Each piece after the first follows one ')' and holds that group's modifiers: "D4)*2)"
        // gives "D4", "*2" and an empty piece.
        const std::vector<std::string> pieces = splitAt(word, ')');
        readItem(pieces.front());
        for (const std::string& closing : std::span(pieces).subspan(1)) {
            if (_open.size() == 1)
                _line.fail("a ')' closes nothing");
            const Phrase group = std::move(_open.back());
            // Popped before appending, because append writes to whatever is on top.
            _open.pop_back();
            append(group, closing);
        }
    }

    void readItem(std::string item)
    {
        if (item.empty())
            return;
        if (item == "|")
            return checkBar();
        if (item == "-")
            return hold();
        if (item.starts_with('$')) {
            // A pattern may be transposed, so '+' starts its modifiers; in a chord '+' joins
            // voices, and only '*' is cut.
            const std::string modifiers = cutSuffix(item, "+-*").value_or("");
            const auto pattern = _patterns.find(item.substr(1));
            if (pattern == _patterns.end())
                _line.fail(fmt::format("no pattern '{}' above", item.substr(1)));
            return append(pattern->second, modifiers);
        }
        const std::string repeat = cutSuffix(item, "*").value_or("");
        append(chord(item), repeat);
    }

    Phrase chord(std::string item) const
    {
        // The length comes last in a word and is cut first: "C4+E4!:2" loses ":2", then "!", and
        // leaves "C4+E4".
        const auto length = cutSuffix(item, ":");
        const auto accent = cutSuffix(item, "!?");
        if (accent && accent->size() > 1)
            _line.fail(fmt::format("'{}' should be one '!' or '?'", *accent));
        Phrase phrase{.steps = length ? _line.number(length->substr(1), 0.001, 1000) : 1};
        // A rest is a phrase with a length and no tones.
        if (item == ".")
            return phrase;
        const double volume = !accent ? 1 : accent == "!" ? 1.4 : 0.55;
        for (const std::string& voice : splitAt(item, '+'))
            phrase.tones.push_back({0, phrase.steps, slide(voice), volume, static_cast<int>(phrase.tones.size())});
        return phrase;
    }

    std::vector<double> slide(const std::string& voice) const
    {
        std::vector<double> hertz;
        // An x has no frequencies, which also leaves it untouched by transposition.
        if (voice != "x") {
            for (const std::string& name : splitAt(voice, '>'))
                hertz.push_back(pitch(name));
        }
        return hertz;
    }

    double pitch(const std::string& name) const
    {
        if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front())))
            return _line.number(name, 20, 16000);
        // The position in this string is the number of semitones above C; the spaces stand where
        // the black keys are.
        const auto letter = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
        const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
        if (letter == std::string::npos || name.size() != (isAltered ? 3 : 2) || name.back() < '0' || name.back() > '8')
            _line.fail(fmt::format("'{}' is not a note (C4, F#5, Bb3, 440 or x)", name));
        const int alteration = !isAltered ? 0 : name[1] == '#' ? 1 : -1;
        // Bb3 gives 11 - 9 - 1 - 12 = -11, so about 233 Hz.
        const int aboveA4 = static_cast<int>(letter) - 9 + alteration + 12 * (name.back() - '4');
        return 440 * std::exp2(aboveA4 / 12.0);
    }

    /// The modifiers are a transposition, a repeat or both: "+5*2".
    void append(const Phrase& phrase, std::string modifiers)
    {
        const auto repeat = cutSuffix(modifiers, "*");
        const int times = repeat ? static_cast<int>(_line.number(repeat->substr(1), 1, 256)) : 1;
        const double factor = modifiers.empty() ? 1 : std::exp2(_line.number(modifiers, -48, 48) / 12);
        Phrase& target = _open.back();
        for (int round = 0; round < times; ++round, target.steps += phrase.steps) {
            // Each tone is copied, so a pattern stays as it was for its next use.
            for (Phrase::Tone tone : phrase.tones) {
                tone.start += target.steps;
                for (double& hertz : tone.hertz)
                    hertz *= factor;
                target.tones.push_back(std::move(tone));
            }
        }
    }

    void hold()
    {
        Phrase& phrase = _open.back();
        for (Phrase::Tone& tone : phrase.tones) {
            // Lengthens only what sounds up to the current end, all voices of a chord included;
            // after a rest, '-' just adds silence. The tolerance absorbs rounding in fractional
            // lengths.
            if (std::abs(tone.start + tone.steps - phrase.steps) < 1e-6)
                tone.steps += 1;
        }
        phrase.steps += 1;
    }

    void checkBar() const
    {
        const double steps = _open.back().steps;
        // The remainder is the distance to the nearest multiple, so a sum slightly under a full
        // bar passes too, such as three notes of 0.333. Inside a group the count starts at its
        // '('.
        if (_stepsPerBar > 0 && std::abs(std::remainder(steps, _stepsPerBar)) > 0.01)
            _line.fail(fmt::format("a bar line after {:g} steps, but a bar has {:g}", steps, _stepsPerBar));
    }

    const OutlineLine& _line;
    const Patterns& _patterns;
    double _stepsPerBar;
    std::vector<Phrase> _open{1}; ///< The phrase, then each group that is not closed yet.
};

} // namespace

Phrase parsePhrase(const OutlineLine& line, std::span<const std::string> words, const Patterns& patterns,
                   double stepsPerBar)
{
    return PhraseParser(line, patterns, stepsPerBar).parse(words);
}

} // namespace lunko::tools
