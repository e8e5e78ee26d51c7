#pragma once

#include "runtime/armature/Armature.h"

#include <string_view>

namespace lunko {

/// An armature on which at most one completion handler waits, to be called once.
class IArmature : public virtual Object {
public:
    /// Throws once destroyed.
    virtual const Ref<Armature>& armature() const = 0;
    virtual bool hasCompleteHandler() const = 0;
    /// What to add to a view. Throws once destroyed.
    virtual Ref<Sprite> display() const = 0;

    /// Neither sets nor drops a waiting handler.
    virtual void playInLoop(std::string_view animationName) = 0;
    /// Throws while a handler waits. The handler may play again at once.
    virtual void play(std::string_view animationName, Handler<> completeHandler = {}) = 0;
    /// Drops a waiting handler. Harmless once destroyed.
    virtual void stop() = 0;

    Ref<Bone> bone(std::string_view name) const { return armature()->bone(name); }
    /// The child armature on that bone.
    Ref<Armature> child(std::string_view boneName) const { return armature()->child(boneName); }
};

} // namespace lunko
