#pragma once

#include "library/dependencies/armatures/ArmatureWrapper.h"

namespace lunko {

/// Wraps an armature that no pool owns, as a rule the child armature of a bone. It does not put it on the world clock.
/// Destroying it disposes of the armature, which leaves its bone empty.
class SimpleArmature final : public ArmatureWrapper {
public:
    explicit SimpleArmature(Ref<Armature> armature = nullptr) : ArmatureWrapper("Tried to access destroyed armature")
    {
        if (armature)
            wrap(std::move(armature));
    }

    void setArmature(Ref<Armature> armature) { wrap(std::move(armature)); }

private:
    void onDestroy() override
    {
        if (const Ref<Armature> armature = unwrap())
            armature->destroy();
    }
};

} // namespace lunko
