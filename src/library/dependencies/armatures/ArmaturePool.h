#pragma once

#include "library/dependencies/armatures/PooledArmature.h"

#include <map>
#include <string>
#include <vector>

namespace lunko {

class IAssets;

/// Hands out the armatures of one name, and builds another only when none has come back. Destroying it destroys those
/// that are still out.
class ArmaturePool final : public virtual Object {
public:
    ArmaturePool(IAssets& assets, std::string armatureName);

    /// Throws when the asset set has no such armature.
    Ref<PooledArmature> getArmature();

private:
    void onDestroy() override;
    Ref<Armature> takeOrBuild();

    IAssets& _assets;
    Lifetime _assetsLifetime;
    std::string _armatureName;
    std::vector<Ref<Armature>> _free;
    std::vector<Ref<Armature>> _allBuilt;
    std::map<const Armature*, Ref<PooledArmature>> _out;
};

/// The pools of one asset set, by armature name.
class ArmaturePoolCollection final : public virtual Object {
public:
    explicit ArmaturePoolCollection(IAssets& assets) : _assets(assets) {}

    Ref<PooledArmature> getArmature(std::string_view armatureName);

private:
    void onDestroy() override;

    IAssets& _assets;
    std::map<std::string, Ref<ArmaturePool>, std::less<>> _pools;
};

} // namespace lunko
