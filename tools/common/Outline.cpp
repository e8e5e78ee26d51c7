/*
 * Turns an indented text file into a tree of lines, and a line into plain words and `name=value`
 * options. readOutline() drops comments, joins continued rows and hangs each line under the
 * nearest one above with less indentation. LineWords then takes a line apart, and its complaints
 * go through OutlineLine::fail(), which puts the line's place in front.
 */
#include "tools/common/Outline.h"

#include "tools/common/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace lunko::tools {
namespace {

constexpr auto BLANKS = " \t\r";

// A `#` begins a comment when it comes first in the line, or outside quotes with blanks around it:
// `a # b` is cut, `a #fff` is not. Testing `at == start` first keeps `at - 1` from being used at
// 0.
std::size_t commentStart(const std::string& line)
{
    const auto isBlankAt = [&](std::size_t at) { return at == line.size() || std::isspace(std::uint8_t(line[at])); };
    const std::size_t start = line.find_first_not_of(BLANKS);
    bool isQuoted = false;
    for (std::size_t at = start; at < line.size(); ++at) {
        isQuoted ^= line[at] == '"';
        if (line[at] == '#' && !isQuoted && (at == start || (isBlankAt(at - 1) && isBlankAt(at + 1))))
            return at;
    }
    return line.size();
}

std::string stripped(const std::string& line)
{
    const std::string code = line.substr(0, commentStart(line));
    const auto first = code.find_first_not_of(BLANKS);
    return first == std::string::npos ? "" : code.substr(first, code.find_last_not_of(BLANKS) + 1 - first);
}

} // namespace

void OutlineLine::fail(std::string_view message) const
{
    throw std::runtime_error(fmt::format("{}: {}", place, message));
}

double OutlineLine::number(std::string_view word, double least, double most) const
{
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The range is written as a negation so that NaN, which from_chars() accepts, fails too. Text
    // left over, as in `3px`, is an error.
    if (error != std::errc() || end != digits.end() || !(value >= least && value <= most))
        fail(fmt::format("'{}' should be a number from {} to {}", word, least, most));
    return value;
}

std::vector<OutlineLine> readOutline(const std::filesystem::path& file)
{
    struct Level {
        std::size_t indentation;
        std::vector<OutlineLine>* lines;
    };
    std::vector<OutlineLine> outline;
    std::vector<Level> levels = {{0, &outline}};

    const std::vector<std::string> rows = splitAt(readFile(file), '\n');
    for (std::size_t row = 0; row < rows.size(); ++row) {
        OutlineLine line{fmt::format("{}:{}", file.string(), row + 1), stripped(rows[row]), {}, int(row) + 1};
        const std::size_t indentation = rows[row].find_first_not_of(BLANKS);
        // Each row is stripped before the joining, so a comment may follow the backslash. The
        // place stays that of the first row.
        while (line.text.ends_with('\\') && row + 1 < rows.size())
            line.text = stripped(line.text.substr(0, line.text.size() - 1)) + ' ' + stripped(rows[++row]);
        if (line.text.empty())
            continue;

        // A deeper line opens a level in the children of the last one. That pointer holds because
        // a sibling is added only after the deeper levels are popped; earlier it could move the
        // children.
        if (indentation > levels.back().indentation && !levels.back().lines->empty())
            levels.push_back({indentation, &levels.back().lines->back().children});
        // The first level has indentation 0 and so is not popped. After 0 and 4, an indentation of
        // 2 falls back to 0 and fails below.
        while (indentation < levels.back().indentation)
            levels.pop_back();
        if (indentation != levels.back().indentation)
            line.fail("the indentation matches no line above");
        levels.back().lines->push_back(std::move(line));
    }
    return outline;
}

LineWords::LineWords(const OutlineLine& line, std::initializer_list<std::string_view> optionNames) : _line(line)
{
    std::istringstream stream(line.text);
    for (std::string word; stream >> word;) {
        // Only the first `=` splits, and of an option given twice the last value stays.
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (equals == std::string::npos)
            _plain.push_back(word);
        else if (std::ranges::find(optionNames, name) != optionNames.end())
            _options[name] = word.substr(equals + 1);
        else
            line.fail(fmt::format("unknown option '{}' (known here: {})", name, fmt::join(optionNames, ", ")));
    }
    if (_plain.empty())
        line.fail("a line cannot hold options alone");
}

const std::vector<std::string>& LineWords::expect(std::size_t count, std::string_view form) const
{
    if (_plain.size() != count)
        _line.fail(fmt::format("expected '{}'", form));
    return _plain;
}

std::optional<std::string> LineWords::text(const std::string& option) const
{
    const auto found = _options.find(option);
    return found == _options.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> LineWords::number(const std::string& option, double least, double most) const
{
    const auto value = text(option);
    return value ? std::optional(_line.number(*value, least, most)) : std::nullopt;
}

std::vector<std::string> splitAt(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // The `<=` yields a last piece even when it is empty: `a,` split at the comma gives `a` and an
    // empty one, and empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace lunko::tools
