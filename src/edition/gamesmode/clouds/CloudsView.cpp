/*
 * Puts displays on their layers and takes them off again. Objects stay the property of the
 * callers, while the background armature is made and destroyed here. An object has to be removed
 * before it is destroyed, because armatureClip throws afterwards.
 */
#include "edition/gamesmode/clouds/CloudsView.h"

#include "edition/gamesmode/clouds/effects/Effect.h"
#include "edition/gamesmode/clouds/gameobjects/Figure.h"
#include "edition/gamesmode/clouds/gameobjects/Springboard.h"
#include "edition/gamesmode/clouds/scores/LevelTransitionAndScoreScreen.h"
#include "library/util/Ensure.h"

namespace lunko::clouds {

void CloudsView::setBackground(const std::string& backgroundName)
{
    // The armature goes before the subset it came from, and the new one can be fetched only after
    // the swap. It is added on top of its layer, so it has to come before the objects it should
    // lie behind.
    destroyAndReset(_background);
    _assets->destroyOldBackgroundAndInitNew();
    _background = _assets->currentBackgroundAssets()->getPooledArmature(backgroundName);
    _background->play("idle");
    _gameLayer->addChild(_background->display());
}

void CloudsView::addSpringBoard(const Springboard& springboard)
{
    addGameObject(springboard);
}

void CloudsView::addGameObject(const IGameObject& object)
{
    _gameLayer->addChild(object.armatureClip());
}

void CloudsView::removeGameObject(const IGameObject& object)
{
    _gameLayer->removeChild(object.armatureClip());
}

void CloudsView::placeFigureOnSpringBoard(const Figure& figure)
{
    addGameObject(figure);
}

void CloudsView::removeFigure(const Figure& figure)
{
    removeGameObject(figure);
}

void CloudsView::addEffectAnimation(const Effect& effect)
{
    _gameLayer->addChild(effect.armatureClip());
}

void CloudsView::removeEffectAnimation(const Effect& effect)
{
    _gameLayer->removeChild(effect.armatureClip());
}

void CloudsView::debugEnsureNoObjectsLeft() const
{
    // The one child allowed is the background: with a leftover cloud the count is 2, and this
    // throws.
    Ensure::isNotGreaterThan(_gameLayer->numChildren(), 1, "Clouds - objects left on game placeholder");
}

void CloudsView::addScoreScreen(Ref<IScoreScreen> screen)
{
    _topmostLayer->addChild(std::move(screen));
}

void CloudsView::removeScoreScreen(const Ref<IScoreScreen>& screen)
{
    _topmostLayer->removeChild(screen);
}

} // namespace lunko::clouds
