#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lunko::tools {

/// A line of a rig as it is written, with the lines indented beneath it.
struct Line {
    int number = 0;
    std::vector<std::string> words; ///< At least one. Quotes and sums are still in them, blanks and all.
    std::vector<Line> children;
};

/// Throws `SourceError`.
std::vector<Line> readRigText(const std::filesystem::path& file);

} // namespace lunko::tools
