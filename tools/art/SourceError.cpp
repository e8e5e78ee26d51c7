/*
 * Shapes the messages about mistakes in the sources and reads numbers from their text. Many
 * reports are joined into one error with repeats dropped, and an unknown name is answered with the
 * nearest known one, measured in edits, or with a list.
 */
#include "tools/art/SourceError.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <span>

namespace lunko::tools {

namespace {

constexpr std::size_t MOST_REPORTS = 15;
constexpr std::size_t MOST_NAMES_LISTED = 24;

std::string joinReports(const std::vector<std::string>& reports)
{
    // A mistake in a template is told once, however often the template is used.
    const auto headline = [](std::string_view report) { return report.substr(0, report.find('\n')); };
    std::vector<std::string_view> distinct;
    for (const std::string& report : reports) {
        // Reports are the same if their first lines are. The first of them is kept whole, with its
        // further lines.
        if (std::ranges::find(distinct, headline(report), headline) == distinct.end())
            distinct.emplace_back(report);
    }
    if (distinct.size() <= MOST_REPORTS)
        return fmt::format("{}", fmt::join(distinct, "\n"));
    return fmt::format("{}\nand {} more", fmt::join(std::span(distinct).first(MOST_REPORTS), "\n"),
                       distinct.size() - MOST_REPORTS);
}

// Counts the letters to insert, delete or replace, ignoring case, with a single row of the usual
// table. From "ab" to "b" the row goes from 0 1 to 1 1 to 2 1, and its last entry, 1, is the
// answer.
std::size_t editDistance(std::string_view from, std::string_view to)
{
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : from) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (std::tolower(letter) != std::tolower(std::uint8_t(to[i - 1])));
            // The old entry is the next column's diagonal, so it is kept before being overwritten.
            diagonal = row[i];
            row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message))
{}

SourceError::SourceError(const std::vector<std::string>& reports) : std::runtime_error(joinReports(reports)) {}

std::string suggestion(std::string_view name, const std::vector<std::string>& known)
{
    if (known.empty())
        return "";
    const auto distance = [&](std::string_view candidate) {
        // The last part of a path counts as well: "town" is at distance 0 from "streets/town".
        // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, the whole name.
        return std::min(editDistance(name, candidate), editDistance(name, candidate.substr(candidate.rfind('/') + 1)));
    };
    const auto closest = std::ranges::min_element(known, {}, distance);
    // About a third of the letters may differ: 2 of 4, or 3 of 7. The second condition keeps a
    // one-letter name from matching any other letter.
    if (distance(*closest) <= (name.size() + 2) / 3 && distance(*closest) < name.size())
        return fmt::format("; did you mean '{}'?", *closest);
    const auto listed = std::span(known).first(std::min(known.size(), MOST_NAMES_LISTED));
    return fmt::format("; known: {}{}", fmt::join(listed, ", "), listed.size() < known.size() ? ", ..." : "");
}

std::optional<double> toNumber(std::string_view text)
{
    // `from_chars` does not accept a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over, as in "12px", is refused. The comparison is negated so that it turns away
    // "nan" along with infinities and numbers from 1e9 up.
    if (error != std::errc{} || end != text.data() + text.size() || !(std::abs(number) < 1e9))
        return std::nullopt;
    return number;
}

double parseNumber(std::string_view text)
{
    // "-$x" with a negative x.
    if (const std::optional<double> number = toNumber(text.starts_with("--") ? text.substr(2) : text))
        return *number;
    // The search starts after the first character, so a sign in front does not make a sum: "3+4"
    // gets the hint, "-abc" does not.
    const bool isSum = text.find_first_of("+-*/", 1) != std::string_view::npos;
    throw Mistake(fmt::format("'{}' is not a number{}", text, isSum ? "; a sum is written $(...)" : ""));
}

} // namespace lunko::tools
