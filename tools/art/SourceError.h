#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lunko::tools {

/// Something wrong with a piece of text, told by code that does not know where the text stands.
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One or more mistakes in the sources, each beginning "file:line: ".
class SourceError : public std::runtime_error {
public:
    SourceError(std::string_view file, int line, std::string_view message);
    /// Several at once, without repeats.
    explicit SourceError(const std::vector<std::string>& reports);
};

/// The end of a message about an unknown name: the closest of the known ones, or else a list of them.
std::string suggestion(std::string_view name, const std::vector<std::string>& known);

/// The keys of a map or of a table of pairs.
std::vector<std::string> namesIn(const auto& table)
{
    std::vector<std::string> names;
    names.reserve(std::size(table));
    for (const auto& [name, value] : table)
        names.emplace_back(name);
    return names;
}

/// None unless all of the text is one number of a sensible size.
std::optional<double> toNumber(std::string_view text);
/// Throws a `Mistake` for what is not.
double parseNumber(std::string_view text);

} // namespace lunko::tools
