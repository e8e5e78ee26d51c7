/*
 * Builds a clip from a pooled armature and its sound player, and takes it apart in onDestroy.
 */
#include "edition/gamesmode/clouds/AnimatedClip.h"

#include "library/util/Ensure.h"

namespace lunko::clouds {

AnimatedClip::AnimatedClip(const Ref<ICloudsAssets>& assets, std::string_view armatureName,
                           Ref<ISoundPlayer> soundPlayer)
    : _soundPlayer(std::move(soundPlayer))
{
    Ensure::isNotNull(assets);
    _armature = assets->getPooledArmature(armatureName);
    _animationCtrlr = make<AnimationController>(_armature, _soundPlayer);
}

void AnimatedClip::onDestroy()
{
    // The controller goes first, since it was made from the other two.
    _animationCtrlr->destroy();
    _armature->destroy();
    _soundPlayer->destroy();
}

} // namespace lunko::clouds
