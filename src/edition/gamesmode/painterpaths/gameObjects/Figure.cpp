/*
 * Shows a figure through one armature and one animation player at a time. Each play method
 * replaces the player by way of changePlayer, and the standing ones look up their point from the
 * location, which has to be set first.
 */
#include "edition/gamesmode/painterpaths/gameObjects/Figure.h"

#include "edition/gamesmode/painterpaths/BackgroundConfiguration.h"
#include "edition/gamesmode/painterpaths/animationplayers/FigureAnimationPlayers.h"
#include "library/util/Text.h"

namespace lunko::painterpaths {

// The configuration is stored first, since the armature's name is built from its alias: "cat"
// gives "cat_animation".
Figure::Figure(IAssets& levelAssets, FigureConfiguration configuration, Ref<ISoundPlayer> soundPlayer)
    : _configuration(std::move(configuration)), _soundPlayer(std::move(soundPlayer)),
      _armature(levelAssets.getPooledArmature(substitute(FIGURE_ARMATURE_NAME, _configuration.figureAlias))),
      _display(_armature->display())
{}

// The returned reference is good only until the next change of player. The sound of a slide is not
// stopped here; that is left to stopAnimationsAndHide.
template <class Player>
IPainterPathsAnimationPlayer& Figure::changePlayer(const auto& detail)
{
    _armature->stop();
    _figureAnimationPlayer = make<Player>(_armature, figureAlias(), detail);
    return *_figureAnimationPlayer;
}

void Figure::addFigureToViewAndHide(IPainterPathsView& view)
{
    _display->setVisible(false);
    view.addChildToFigurePathContainer(_display);
}

void Figure::stopAnimationsAndHide()
{
    _display->setVisible(false);
    // There is no player before the first play, or after an earlier call. It is stopped before it
    // is destroyed, because destroying it would not stop its sound.
    if (_figureAnimationPlayer)
        _figureAnimationPlayer->stop();
    destroyAndReset(_figureAnimationPlayer);
}

void Figure::playPickupAndPrepareToSlide()
{
    changePlayer<PickupAndPrepareToSlideFigureAnimationPlayer>(locationPoint()).play();
}

void Figure::playIdle()
{
    changePlayer<IdleFigureAnimationPlayer>(locationPoint()).play();
}

void Figure::playSlideWithSound(Ref<Sound> sound)
{
    changePlayer<SlideFigureAnimationPlayer>(_soundPlayer).playWithSound(std::move(sound));
}

void Figure::playSlideReverseWithSound(Ref<Sound> sound)
{
    changePlayer<ReverseSlideAnimationPlayer>(_soundPlayer).playWithSound(std::move(sound));
}

void Figure::playPlaceDownAndIdle()
{
    IPainterPathsAnimationPlayer& player = changePlayer<PlaceDownFigureAnimationPlayer>(locationPoint());
    // Set before play(), so that the end is not missed. playIdle then replaces this player.
    player.animationEndedEvent().set({this, [this] { playIdle(); }});
    player.play();
}

// The location must have a point in BackgroundConfiguration; there is no fallback for an empty or
// unknown one.
Point Figure::locationPoint() const
{
    return BackgroundConfiguration::getLocationPoint(_locationAlias).value();
}

void Figure::onDestroy()
{
    // The player goes before the armature that it plays on.
    destroyAndReset(_figureAnimationPlayer);
    _armature->destroy();
}

} // namespace lunko::painterpaths
