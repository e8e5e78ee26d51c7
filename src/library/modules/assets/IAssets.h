#pragma once

#include "library/dependencies/armatures/PooledArmature.h"
#include "library/events/SingleEvent.h"

#include <optional>
#include <string_view>

namespace lunko {

/// The armatures, textures, sounds and texts of one screen. Interfaces of asset sets derive from this virtually.
class IAssets : public virtual Object {
public:
    /// A new one, which is not on the world clock; none when the set has no such armature.
    virtual Ref<Armature> buildArmature(std::string_view name) = 0;
    /// Throws when the set has no such armature.
    virtual Ref<PooledArmature> getPooledArmature(std::string_view name) = 0;

    /// Comes after `beginLoad` has returned, unless the set has no armature data; never once the set is destroyed.
    virtual SingleEvent<>& assetsReadyEvent() = 0;
    /// Once for each set. Figures placed or lifted while it loads are ignored.
    virtual void beginLoad() = 0;

    virtual std::optional<Drawing> getTextureDisplay(std::string_view name) = 0;
    /// Throws when there is none.
    virtual Drawing getTextureFromAtlas(std::string_view atlasName, std::string_view textureName) = 0;
};

} // namespace lunko
