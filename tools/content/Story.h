#pragma once

#include "tools/content/Film.h"
#include "tools/content/OutputTree.h"

namespace lunko::tools {

/// Adds, below `target`, all the files of the story whose clips stand in `source`: its tree, and the picture, the
/// effects and the narrations of each clip and choice.
void addStory(const std::filesystem::path& source, const FilmSet& set, const BuildCache& cache,
              const std::filesystem::path& target, OutputTree& tree);

} // namespace lunko::tools
