/*
 * Puts a borrowed armature on the world clock for as long as the wrapper holds it, and hands it to
 * the put-back handler on destruction.
 */
#include "library/dependencies/armatures/PooledArmature.h"

#include "library/util/Ensure.h"
#include "runtime/Runtime.h"
#include "runtime/armature/WorldClock.h"

namespace lunko {

PooledArmature::PooledArmature(Ref<Armature> armature, PutBack putBack)
    : ArmatureWrapper("Tried to access destroyed pooled armature"), _putBack(std::move(putBack))
{
    Ensure::isNotNull(_putBack);
    wrap(armature);
    // Copied, so that the name outlives `unwrap`.
    _armatureName = armature->name();
    runtime().worldClock().add(armature);
}

void PooledArmature::onDestroy()
{
    _putBack(unwrap());
}

} // namespace lunko
