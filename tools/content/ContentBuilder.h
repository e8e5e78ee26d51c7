#pragma once

#include "tools/common/BuildCache.h"

namespace lunko::tools {

struct ContentFolders {
    std::filesystem::path content; ///< The sources.
    std::filesystem::path art;     ///< What their rigs and cues may draw on.
    std::filesystem::path out;     ///< Stale files are removed from the subfolders that the builder fills.
};

/// Builds the tree that the content server offers, as docs/content.md describes it. A mistake in a source throws,
/// naming its file and line.
void buildContent(const ContentFolders& folders, const BuildCache& cache, const BuildCache& sheetCache);

} // namespace lunko::tools
