/*
 * Sources register a maker for each output path; nothing is made until `write()` runs the makers
 * in parallel and stores what they return. Paths are relative to the folder given to `write()`,
 * and their first component names the subfolder that is swept at the end. Adding takes the mutex
 * but `write()` does not, so all adding must be over before it starts.
 */
#include "tools/content/OutputTree.h"

#include "tools/common/Files.h"
#include "tools/common/Parallel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace lunko::tools {

void OutputTree::add(const std::filesystem::path& path, Maker make)
{
    const std::scoped_lock lock(_mutex);
    if (!_makers.emplace(path, std::move(make)).second)
        throw std::runtime_error("two sources make " + path.string());
}

void OutputTree::addJson(const std::filesystem::path& path, const nlohmann::json& document)
{
    add(path, [text = document.dump(2) + '\n'] { return text; });
}

void OutputTree::write(const std::filesystem::path& folder) const
{
    std::vector<std::filesystem::path> paths;
    paths.reserve(_makers.size());
    for (const auto& entry : _makers)
        paths.push_back(entry.first);
    // The slowest first, so that no processor is left with one at the end.
    std::stable_partition(paths.begin(), paths.end(), [](const auto& path) { return path.extension() == ".mp4"; });

    parallelFor(paths.size(), [&](std::size_t index) { writeFile(folder / paths[index], _makers.at(paths[index])()); });

    std::map<std::filesystem::path, std::set<std::filesystem::path>> byTopFolder;
    // A path `videos/a/b.mp4` is filed as `a/b.mp4` under `videos`, since the sweep compares names
    // from the subfolder.
    for (const auto& path : paths)
        byTopFolder[*path.begin()].insert(path.lexically_relative(*path.begin()));
    for (const auto& [top, wanted] : byTopFolder)
        removeOtherFiles(folder / top, "", wanted);
}

} // namespace lunko::tools
