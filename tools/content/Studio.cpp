/*
 * Collects the armatures of a folder's rigs together with a fingerprint of what they are made
 * from. The fingerprint joins, rig by rig, a digest of the encoded pack and one of each sheet's
 * file. Sheet digests are remembered under the mutex for the life of the studio, so a sheet
 * changed meanwhile is not noticed.
 */
#include "tools/content/Studio.h"

#include "tools/common/Files.h"

#include <fmt/core.h>

namespace lunko::tools {

Scenery Studio::sceneryOf(const std::filesystem::path& folder)
{
    Scenery scenery;
    for (const auto& rig : findFiles(_content / folder, ".rig")) {
        const ArmaturePack pack = _library.pack((folder / rig).string());
        for (const auto& armature : pack.armatures) {
            if (!scenery.armatures.emplace(armature->name, armature).second) {
                throw std::runtime_error(fmt::format("{}: another rig of this folder has an armature '{}' too",
                                                     (_content / folder / rig).string(), armature->name));
            }
        }
        scenery.fingerprint += digest({encodePack(pack)});
        for (const auto& sheet : pack.sheets)
            scenery.fingerprint += digestOfSheet(sheet.first);
    }
    return scenery;
}

std::string Studio::digestOfSheet(const std::string& name)
{
    const std::scoped_lock lock(_mutex);
    // The lock is held while digesting, so threads asking for one sheet do the work once. If that
    // throws, the digest stays empty and the next call tries again.
    std::string& known = _sheetDigests[name];
    if (known.empty()) {
        SourceFinder sources(_library.tree());
        known = digest({_library.sheetFile(name, sources)});
    }
    return known;
}

} // namespace lunko::tools
