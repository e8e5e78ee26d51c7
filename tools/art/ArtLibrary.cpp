/*
 * Finds rigs and sheets by name in the source tree and compiles them in memory. A pack asks for
 * its sheets through a callback to `sheet`, which keeps each decoded sheet for later callers,
 * while `sheetFile` gives the encoded bytes and keeps none itself.
 */
#include "tools/art/ArtLibrary.h"

#include "tools/art/rig/Expander.h"
#include "tools/art/rig/RigCompiler.h"
#include "tools/art/svg/SheetCompiler.h"

namespace lunko::tools {

BuildCache userSheetCache()
{
    return BuildCache::ofUser("sheets");
}

ArtLibrary::ArtLibrary(std::vector<std::filesystem::path> roots, BuildCache cache)
    : _tree(std::move(roots)), _cache(std::move(cache))
{}

ArmaturePack ArtLibrary::pack(std::string_view name)
{
    SourceFinder sources(_tree);
    return pack(name, sources);
}

ArmaturePack ArtLibrary::pack(std::string_view name, SourceFinder& sources)
{
    // A plain rig wins over a shared one of the same name. With neither, `get` fails on the plain
    // extension.
    const bool isShared = !sources.find(name, RIG_EXTENSION) && sources.find(name, SHARED_RIG_EXTENSION);
    return compileRig(sources.get(name, isShared ? SHARED_RIG_EXTENSION : RIG_EXTENSION), sources,
                      [this](std::string_view sheetName) { return sheet(sheetName); });
}

std::shared_ptr<const Sheet> ArtLibrary::sheet(std::string_view name)
{
    SourceFinder sources(_tree);
    const SourceFile file = sources.get(name, SVG_EXTENSION);
    std::unique_lock lock(_mutex);
    // A map's entries stay put when others are added, so the slot outlives this lock and different
    // sheets can compile at once.
    SheetSlot& slot = _sheets[file.name];
    lock.unlock();

    const std::lock_guard slotLock(slot.mutex);
    // Threads after the same sheet wait for the first. If making it throws, the slot stays empty
    // and the next call tries again.
    if (!slot.sheet) {
        LivingPages pages;
        slot.sheet = makeSheet(SheetFile::decode(sheetFile(name, sources), file.path.string()), pages);
    }
    return slot.sheet;
}

std::string ArtLibrary::sheetFile(std::string_view name, SourceFinder& sources) const
{
    return compileSheet(sources.get(name, SVG_EXTENSION), sources, _cache);
}

} // namespace lunko::tools
