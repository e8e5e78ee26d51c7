#pragma once

#include "tools/art/SourceTree.h"
#include "tools/common/BuildCache.h"

namespace lunko::tools {

/// The bytes of the `SheetFile` for an SVG source, from the cache unless a drawing has changed. Throws `SourceError`.
std::string compileSheet(const SourceFile& file, SourceFinder& sources, const BuildCache& cache);

} // namespace lunko::tools
