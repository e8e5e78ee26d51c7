/*
 * Plays body animations at random while the child armature "mouth" plays its own. The list is set
 * first, since that ends any cycle under way; play() would otherwise do nothing.
 */
#include "library/modules/createmode/animation/ContinuousFigureAnimationPlayer.h"

namespace lunko {

void ContinuousFigureAnimationPlayer::play(std::span<const char* const> animations, std::string_view mouthAnimation)
{
    _animationRandomizer->setAnimations({animations.begin(), animations.end()});
    _figureArmature->child("mouth")->play(mouthAnimation);
    _figureArmature->setVisible(true);
    _animationRandomizer->play();
}

void ContinuousFigureAnimationPlayer::stop()
{
    _animationRandomizer->stop();
    _figureArmature->child("mouth")->stop();
}

} // namespace lunko
