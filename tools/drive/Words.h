#pragma once

#include <string>
#include <string_view>

namespace lunko::tools {

/// Without its outer blanks.
std::string_view trimmed(std::string_view text);

/// Takes a command's line apart from the left. What is missing or malformed throws `DriverError`, naming `what`.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    std::string next(std::string_view what);
    double nextNumber(std::string_view what);
    /// All that is left, without its outer blanks.
    std::string rest(std::string_view what);
    /// All that follows the blank after the last word, as it stands; it may be empty.
    std::string verbatimRest();
    /// Throws when anything is left.
    void end() const;

private:
    std::string_view _rest;
};

} // namespace lunko::tools
