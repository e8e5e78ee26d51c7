/*
 * Plays the armature's one solution animation, with a sound if there is one, and passes its end on
 * through an event of its own.
 */
#include "edition/gamesmode/painterpaths/gameObjects/LevelSolution.h"

namespace lunko::painterpaths {

namespace {

constexpr char SOLUTION_ANIMATION[] = "solution";

} // namespace

LevelSolution::LevelSolution(std::string_view armatureName, IAssets& levelAssets, Ref<ISoundPlayer> soundPlayer)
    : _armature(levelAssets.getPooledArmature(armatureName)),
      _animationController(make<AnimationController>(_armature, std::move(soundPlayer)))
{}

void LevelSolution::playSolutionAnimationWithSound(Ref<Sound> sound)
{
    _armature->display()->setVisible(true);
    // Only the sound binding is skipped for a null sound: the animation still plays and its
    // finished event still comes.
    if (sound)
        _animationController->setSoundForAnimation(std::move(sound), SOLUTION_ANIMATION);
    _animationController->play(SOLUTION_ANIMATION, {this, [this] { _solutionAnimationFinishedEvent.invoke(); }});
}

void LevelSolution::onDestroy()
{
    _animationController->destroy();
    _armature->destroy();
}

} // namespace lunko::painterpaths
