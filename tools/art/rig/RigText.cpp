#include "tools/art/rig/RigText.h"

#include "tools/art/SourceError.h"

#include <utility>

namespace lunko::tools {

namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr int TAB_WIDTH = 4;

bool isBlank(char letter)
{
    return BLANKS.find(letter) != std::string_view::npos;
}

int indentOf(std::string_view text)
{
    int indent = 0;
    for (const char letter : text.substr(0, text.find_first_not_of(BLANKS)))
        indent += letter == '\t' ? TAB_WIDTH - indent % TAB_WIDTH : 1;
    return indent;
}

std::string_view withoutComment(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(BLANKS);
    bool isQuoted = false;
    for (std::size_t at = start; at < text.size(); ++at) {
        isQuoted ^= text[at] == '"';
        if (text[at] == '#' && !isQuoted &&
            (at == start || (isBlank(text[at - 1]) && (at + 1 == text.size() || isBlank(text[at + 1])))))
            text = text.substr(0, at);
    }
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    bool isInWord = false;
    bool isQuoted = false;
    int openBrackets = 0;
    for (const char letter : text) {
        if (isBlank(letter) && !isQuoted && openBrackets == 0) {
            // "at=10, 20" is one word.
            isInWord = isInWord && words.back().ends_with(',');
            continue;
        }
        if (!std::exchange(isInWord, true))
            words.emplace_back();
        isQuoted ^= letter == '"';
        if (letter == '(' && (openBrackets > 0 || words.back().ends_with('$')))
            ++openBrackets;
        else if (letter == ')' && openBrackets > 0)
            --openBrackets;
        words.back() += letter;
    }
    if (isQuoted)
        throw Mistake("a \" is not closed");
    if (openBrackets > 0)
        throw Mistake("a $( is not closed");
    return words;
}

/// Hangs lines beneath one another by their indentation.
class Outline {
public:
    void add(Line line, int indent)
    {
        if (_levels.empty())
            _levels.push_back({indent, &_lines});
        else if (indent > _levels.back().indent)
            _levels.push_back({indent, &_levels.back().lines->back().children});
        while (_levels.size() > 1 && indent < _levels.back().indent)
            _levels.pop_back();
        if (indent != _levels.back().indent)
            throw Mistake("its indentation matches none of the lines above");
        _levels.back().lines->push_back(std::move(line));
    }

    std::vector<Line> take() { return std::move(_lines); }

private:
    struct Level {
        int indent;
        std::vector<Line>* lines;
    };

    std::vector<Line> _lines;
    std::vector<Level> _levels;
};

} // namespace

std::vector<Line> parseRigText(std::string_view text, std::string_view fileName)
{
    const std::vector<std::string> rows = split(text, '\n');
    Outline outline;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int number = int(row) + 1;
        std::string whole(withoutComment(rows[row]));
        while (whole.ends_with('\\')) {
            whole.back() = ' ';
            if (row + 1 < rows.size())
                whole += withoutComment(rows[++row]);
        }
        try {
            if (std::vector<std::string> words = wordsOf(whole); !words.empty())
                outline.add({number, std::move(words)}, indentOf(whole));
        } catch (const Mistake& mistake) {
            throw SourceError(fileName, number, mistake.what());
        }
    }
    return outline.take();
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

} // namespace lunko::tools
