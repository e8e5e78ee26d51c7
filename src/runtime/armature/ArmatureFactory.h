#pragma once

#include "runtime/armature/Armature.h"

#include <string>
#include <string_view>
#include <vector>

namespace lunko {

struct ArmaturePack;

/// Holds the packs that one asset set has read, and builds armatures from them by name. What it has built outlives it.
class ArmatureFactory : public virtual Object {
public:
    /// Reads a pack of the application's package, such as "mainmenu/MainMenu", and calls `onParsed` in a later event.
    /// A pack that cannot be read is reported as an uncaught error and then counts as empty.
    void parse(std::string packName, Handler<> onParsed);

    /// None when no pack has it. Of two packs with the name, the later one holds.
    Ref<Armature> buildArmature(std::string_view name) const;
    /// A drawing of any of the packs' sheets, or of the named one, such as "town/town".
    std::optional<Drawing> findDrawing(std::string_view name, std::string_view sheetName = {}) const;

protected:
    void onDestroy() override;

private:
    std::vector<std::shared_ptr<const ArmaturePack>> _packs;
};

} // namespace lunko
