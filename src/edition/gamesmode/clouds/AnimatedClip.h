#pragma once

#include "edition/gamesmode/clouds/CloudsAssets.h"
#include "library/animations/AnimationController.h"

namespace lunko::clouds {

/// What game objects and effects are made of: a pooled armature, and a sound player for its animations. Destroying it
/// silences the player for good, and takes the display off the screen.
class AnimatedClip : public virtual Object {
public:
    /// Throws once destroyed.
    Ref<Sprite> armatureClip() const { return _armature->display(); }
    AnimationController& animationCtrlr() const { return *_animationCtrlr; }

protected:
    AnimatedClip(const Ref<ICloudsAssets>& assets, std::string_view armatureName, Ref<ISoundPlayer> soundPlayer);

    void onDestroy() override;

private:
    Ref<ISoundPlayer> _soundPlayer;
    Ref<PooledArmature> _armature;
    Ref<AnimationController> _animationCtrlr;
};

} // namespace lunko::clouds
