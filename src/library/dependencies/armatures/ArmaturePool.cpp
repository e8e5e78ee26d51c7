/*
 * Lends armatures by name and takes them back for reuse. A collection creates a pool at the first
 * request for a name; the pool wraps a free or newly built armature, and the wrapper's put-back
 * handler moves it from `_out` to `_free`. `_allBuilt` holds every armature built, lent or not,
 * for the final destruction.
 */
#include "library/dependencies/armatures/ArmaturePool.h"

#include "library/modules/assets/IAssets.h"
#include "runtime/core/Error.h"

namespace lunko {

ArmaturePool::ArmaturePool(IAssets& assets, std::string armatureName)
    : _assets(assets), _assetsLifetime(assets.lifetime()), _armatureName(std::move(armatureName))
{}

Ref<PooledArmature> ArmaturePool::getArmature()
{
    const Ref<Armature> armature = takeOrBuild();
    const PooledArmature::PutBack putBack{this, [this](const Ref<Armature>& returned) {
                                              _out.erase(returned.get());
                                              _free.push_back(returned);
                                          }};
    return _out[armature.get()] = make<PooledArmature>(armature, putBack);
}

Ref<Armature> ArmaturePool::takeOrBuild()
{
    if (!_free.empty()) {
        Ref<Armature> armature = std::move(_free.back());
        _free.pop_back();
        return armature;
    }
    // The pool holds the asset set by plain reference, so it may be used only while its lifetime
    // lasts. Free armatures can still be lent afterwards.
    const Ref<Armature> armature = _assetsLifetime.isAlive() ? _assets.buildArmature(_armatureName) : nullptr;
    if (!armature)
        throw Error("Armature not found " + _armatureName);
    return _allBuilt.emplace_back(armature);
}

void ArmaturePool::onDestroy()
{
    // The loop runs over a map moved out of the member, because a put-back erases from `_out` and
    // would otherwise disturb the iteration.
    for (const auto& [armature, wrapper] : std::exchange(_out, {}))
        wrapper->destroy();
    _free.clear();
    for (; !_allBuilt.empty(); _allBuilt.pop_back())
        _allBuilt.back()->destroy();
}

Ref<PooledArmature> ArmaturePoolCollection::getArmature(std::string_view armatureName)
{
    auto found = _pools.find(armatureName);
    if (found == _pools.end())
        found = _pools.emplace(armatureName, make<ArmaturePool>(_assets, std::string(armatureName))).first;
    return found->second->getArmature();
}

void ArmaturePoolCollection::onDestroy()
{
    for (const auto& [name, pool] : std::exchange(_pools, {}))
        pool->destroy();
}

} // namespace lunko
