#pragma once

#include "runtime/armature/ArmatureData.h"
#include "runtime/armature/SheetFile.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lunko {

/// What one rig compiles to.
struct ArmaturePack {
    std::vector<std::shared_ptr<const ArmatureData>> armatures; ///< Those that can be built by name.
    std::map<std::string, std::shared_ptr<const Sheet>> sheets; ///< Those that its bones draw from.
};

/// Gives the sheet of a name such as "town/town", or throws.
using SheetSource = std::function<std::shared_ptr<const Sheet>(std::string_view name)>;

inline constexpr std::string_view PACK_EXTENSION = ".pack";

/// Every textured drawing of the pack must be one of its sheets'; it is stored by name.
std::string encodePack(const ArmaturePack& pack);
/// Throws, naming `fileName`, unless the bytes are a whole and sound pack whose drawings `sheets` has.
ArmaturePack decodePack(std::string_view bytes, std::string_view fileName, const SheetSource& sheets);

/// Reads the packs and sheets that `lunko-art` built. A sheet or a texture that is still alive is shared, not read
/// again. A missing or damaged file throws `std::runtime_error`.
class PackReader {
public:
    explicit PackReader(std::string packageDirectory);

    /// `name` is the rig's path without its extension: "mainmenu/MainMenu".
    ArmaturePack read(std::string_view name);
    std::shared_ptr<const Sheet> sheet(std::string_view name);

private:
    struct KnownSheet {
        std::weak_ptr<const Sheet> sheet;
        LivingPages pages; ///< What is on screen outlives its sheet.
    };

    std::string contentsOf(const std::string& fileName) const;

    std::string _packageDirectory;
    std::map<std::string, KnownSheet, std::less<>> _sheets;
};

} // namespace lunko
