/*
 * Turns the states of a figure into animations of its armature. Names are built from a template
 * and the alias: "{0}_idle" with the alias "cat" gives "cat_idle". The standing players also show
 * the figure at a fixed point, while the slides leave its position alone. Idle and slide loop and
 * do not invoke animationEndedEvent; pick-up and place-down do.
 */
#include "edition/gamesmode/painterpaths/animationplayers/FigureAnimationPlayers.h"

#include "library/util/Text.h"

namespace lunko::painterpaths {

StandingFigureAnimationPlayer::StandingFigureAnimationPlayer(Ref<PooledArmature> armature, std::string figureAlias,
                                                             Point point)
    : PainterPathsAnimationPlayer(std::move(armature)), _figureAlias(std::move(figureAlias)), _point(point)
{}

// Figures are added to the view hidden, so a player has to make its figure visible itself.
void StandingFigureAnimationPlayer::showAtPoint()
{
    pooledArmature()->display()->setVisible(true);
    pooledArmature()->display()->setPosition(_point);
}

std::string StandingFigureAnimationPlayer::animationName(std::string_view nameTemplate) const
{
    return substitute(nameTemplate, _figureAlias);
}

void PickupAndPrepareToSlideFigureAnimationPlayer::play()
{
    // The event comes as the waiting loop begins, since a loop has no end to report. The figure
    // goes on waiting until another player takes over.
    const auto prepareToSlide = [this] {
        animationController().playInLoop(animationName("{0}_prepare_to_slide"));
        animationEndedEvent().invoke();
    };
    showAtPoint();
    animationController().play(animationName("{0}_pick_up"), {this, prepareToSlide});
}

void IdleFigureAnimationPlayer::play()
{
    animationController().playInLoop(animationName("{0}_idle"));
    showAtPoint();
}

void PlaceDownFigureAnimationPlayer::play()
{
    showAtPoint();
    animationController().play(animationName("{0}_place_down"), {this, [this] { animationEndedEvent().invoke(); }});
}

// The name is built once, because the sound has to be tied to the very animation that is played.
// The alias is needed only during construction.
SlideFigureAnimationPlayer::SlideFigureAnimationPlayer(Ref<PooledArmature> armature, std::string_view figureAlias,
                                                       Ref<ISoundPlayer> soundPlayer, std::string_view nameTemplate)
    : PainterPathsAnimationPlayer(std::move(armature), std::move(soundPlayer)),
      _animationName(substitute(nameTemplate, figureAlias))
{}

void SlideFigureAnimationPlayer::playWithSound(Ref<Sound> sound)
{
    pooledArmature()->display()->setVisible(true);
    // The sound is tied to the animation before the loop starts, so that the first round has it
    // too.
    animationController().setSoundForAnimation(std::move(sound), _animationName);
    animationController().playInLoop(_animationName);
}

} // namespace lunko::painterpaths
