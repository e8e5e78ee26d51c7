#pragma once

#include "runtime/armature/PackFile.h"
#include "tools/art/SourceTree.h"
#include "tools/common/BuildCache.h"

namespace lunko::tools {

/// The cache that rasterised sheets go through unless another is given.
BuildCache userSheetCache();

/// Packs and sheets straight from their sources, for tools that play or show art and need no package of it.
/// Threads may share it. A mistake in a source throws `SourceError`, and an unknown name a `Mistake`.
class ArtLibrary {
public:
    /// The roots are seen as one tree: a rig in one includes and draws from those in the others.
    explicit ArtLibrary(std::vector<std::filesystem::path> roots, BuildCache cache = userSheetCache());

    /// `name` is the path of a `.rig` or `.rigs` from its root, with or without the extension.
    ArmaturePack pack(std::string_view name);
    std::shared_ptr<const Sheet> sheet(std::string_view name);

    /// The same pack, and in `sources` the rigs and sheets that it was read from.
    ArmaturePack pack(std::string_view name, SourceFinder& sources);
    /// The bytes of a `SheetFile`.
    std::string sheetFile(std::string_view name, SourceFinder& sources) const;

    const SourceTree& tree() const { return _tree; }

private:
    struct SheetSlot {
        std::mutex mutex;
        std::shared_ptr<const Sheet> sheet;
    };

    SourceTree _tree;
    BuildCache _cache;
    std::mutex _mutex;
    std::map<std::string, SheetSlot> _sheets;
};

} // namespace lunko::tools
