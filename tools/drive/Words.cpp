/*
 * Cuts a command's arguments off the front of a line, so the order of the calls decides which word
 * means what. Results are copies and do not depend on the line's text. What is missing, malformed
 * or left over throws DriverError with a message that says so.
 */
#include "tools/drive/Words.h"

#include "tools/drive/DriverError.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace lunko::tools {
namespace {

constexpr std::string_view BLANKS = " \t";

std::string_view withoutLeadingBlanks(std::string_view text)
{
    // Text of blanks alone gives npos, which min() turns into the end, so the result is empty.
    return text.substr(std::min(text.find_first_not_of(BLANKS), text.size()));
}

std::string required(std::string_view text, std::string_view what)
{
    if (text.empty())
        throw DriverError(fmt::format("{} is missing", what));
    return std::string(text);
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    return withoutLeadingBlanks(text.substr(0, text.find_last_not_of(BLANKS) + 1));
}

std::string Words::next(std::string_view what)
{
    _rest = withoutLeadingBlanks(_rest);
    const std::string_view word = _rest.substr(0, _rest.find_first_of(BLANKS));
    // The blank after the word stays, and verbatimRest() relies on that when it drops one
    // character.
    _rest.remove_prefix(word.size());
    return required(word, what);
}

double Words::nextNumber(std::string_view what)
{
    const std::string word = next(what);
    double number = 0;
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Reading "5ms" stops before the end, and "inf" parses but is not finite; both are refused.
    if (error != std::errc() || stop != word.data() + word.size() || !std::isfinite(number))
        throw DriverError(fmt::format("{} must be a number, not \"{}\"", what, word));
    return number;
}

std::string Words::rest(std::string_view what)
{
    return required(trimmed(std::exchange(_rest, {})), what);
}

std::string Words::verbatimRest()
{
    const std::string_view text = std::exchange(_rest, {});
    return std::string(text.substr(text.empty() ? 0 : 1));
}

void Words::end() const
{
    if (!trimmed(_rest).empty())
        throw DriverError(fmt::format("\"{}\" is too much", trimmed(_rest)));
}

} // namespace lunko::tools
