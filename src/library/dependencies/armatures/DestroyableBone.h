#pragma once

#include "library/util/Ensure.h"
#include "runtime/armature/Bone.h"

namespace lunko {

/// Lets a bone whose display was replaced be emptied along with a view's other resources.
class DestroyableBone final : public virtual Object {
public:
    explicit DestroyableBone(Ref<Bone> bone) : _bone(std::move(bone)) {}

    /// Throws once destroyed.
    const Ref<Bone>& bone() const
    {
        Ensure::isNotNull(_bone);
        return _bone;
    }

private:
    void onDestroy() override
    {
        bone()->setDisplay(nullptr);
        destroyAndReset(_bone);
    }

    Ref<Bone> _bone;
};

} // namespace lunko
