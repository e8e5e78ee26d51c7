/*
 * Reads a rig's outline and cuts each line into words, giving a tree of Lines that follows the
 * indentation. Quotes and `$( )` keep their blanks and stay in the word for later steps to
 * resolve. A std::runtime_error on the way comes out as a SourceError.
 */
#include "tools/art/rig/RigText.h"

#include "tools/art/SourceError.h"
#include "tools/common/Outline.h"

#include <utility>

namespace lunko::tools {

namespace {

std::vector<std::string> wordsOf(const OutlineLine& line)
{
    std::vector<std::string> words;
    bool isInWord = false;
    bool isQuoted = false;
    int openBrackets = 0;
    for (const char letter : line.text) {
        // The blank itself is dropped, so `at=10, 20` becomes `at=10,20`.
        if (std::isspace(std::uint8_t(letter)) && !isQuoted && openBrackets == 0) {
            // "at=10, 20" is one word.
            isInWord = isInWord && words.back().ends_with(',');
            continue;
        }
        if (!std::exchange(isInWord, true))
            words.emplace_back();
        isQuoted ^= letter == '"';
        // Brackets count only from a `$(` on, and then they nest: `$(2 * (a + 1))` is one word,
        // but `(a b)` is two.
        if (letter == '(' && (openBrackets > 0 || words.back().ends_with('$')))
            ++openBrackets;
        else if (letter == ')' && openBrackets > 0)
            --openBrackets;
        words.back() += letter;
    }
    if (words.empty())
        line.fail("there is nothing to continue");
    if (isQuoted)
        line.fail("a \" is not closed");
    if (openBrackets > 0)
        line.fail("a $( is not closed");
    return words;
}

std::vector<Line> linesOf(const std::vector<OutlineLine>& outline)
{
    std::vector<Line> lines;
    lines.reserve(outline.size());
    for (const OutlineLine& line : outline)
        lines.push_back({line.lineNumber, wordsOf(line), linesOf(line.children)});
    return lines;
}

} // namespace

std::vector<Line> readRigText(const std::filesystem::path& file)
{
    try {
        return linesOf(readOutline(file));
    } catch (const std::runtime_error& error) {
        throw SourceError({std::string(error.what())});
    }
}

} // namespace lunko::tools
