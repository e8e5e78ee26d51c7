#pragma once

#include "tools/art/ArtLibrary.h"

namespace lunko::tools {

/// Brings the package up to date with the sources: a sheet for each `.svg`, a pack for each `.rig`, a copy of each
/// `.json`, and none of these for a source that has gone. Other files in the package are left alone. What it knows of
/// the last build lies beside the package, in `<package>.ledger`.
///
/// Returns the outputs that it had to make, from the package's root. After making all that it can, it throws a
/// `SourceError` for the rest.
std::set<std::filesystem::path> buildPackage(const std::vector<std::filesystem::path>& roots,
                                             const std::filesystem::path& package,
                                             const BuildCache& cache = userSheetCache());

} // namespace lunko::tools
