#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lunko::tools {

/// A line of a rig as it is written, with the lines indented beneath it.
struct Line {
    int number = 0;
    std::vector<std::string> words; ///< At least one. Quotes and sums are still in them, blanks and all.
    std::vector<Line> children;
};

/// Drops the comments and joins continued lines. Throws `SourceError`.
std::vector<Line> parseRigText(std::string_view text, std::string_view fileName);

/// Every part between two separators, empty ones too.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace lunko::tools
