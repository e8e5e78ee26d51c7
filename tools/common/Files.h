#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lunko::tools {

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Makes the folders, writes aside and renames into place, so that nobody ever reads half a file.
/// A file that holds these bytes already is left untouched. Returns whether it wrote.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

/// The files below `root` whose names end in `suffix`, relative to it and in order. None when there is no such folder.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& root, std::string_view suffix);

/// Removes the files below `root` that end in `suffix` and are not among `wanted` (relative to `root`), and the
/// folders that this leaves empty.
void removeOtherFiles(const std::filesystem::path& root, std::string_view suffix,
                      const std::set<std::filesystem::path>& wanted);

} // namespace lunko::tools
