/*
 * Holds what the players share, an armature and its controller, and the defaults for both ways to
 * play.
 */
#include "edition/gamesmode/painterpaths/animationplayers/PainterPathsAnimationPlayer.h"

#include "runtime/core/Error.h"

namespace lunko::painterpaths {

PainterPathsAnimationPlayer::PainterPathsAnimationPlayer(Ref<PooledArmature> armature, Ref<ISoundPlayer> soundPlayer)
    : _armature(std::move(armature)), _animationController(make<AnimationController>(_armature, std::move(soundPlayer)))
{}

// Reached when a caller picks the way to play that the concrete player does not support, such as
// play() on a slide.
void PainterPathsAnimationPlayer::play()
{
    throw Error("Non implemented method: play()");
}

void PainterPathsAnimationPlayer::playWithSound(Ref<Sound>)
{
    throw Error("Non implemented method: playWithSound()");
}

} // namespace lunko::painterpaths
