#pragma once

#include "library/dependencies/armatures/ArmatureWrapper.h"

namespace lunko {

/// An armature on loan from a pool, and on the world clock. Destroying it puts it back *as it is*: its position,
/// visibility, pose and bone displays are those that the next user gets.
class PooledArmature final : public ArmatureWrapper {
public:
    using PutBack = Handler<const Ref<Armature>&>;

    PooledArmature(Ref<Armature> armature, PutBack putBack);

    /// Known even once destroyed.
    const std::string& armatureName() const { return _armatureName; }

private:
    void onDestroy() override;

    PutBack _putBack;
    std::string _armatureName;
};

} // namespace lunko
