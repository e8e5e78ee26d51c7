/*
 * Stacks the game's displays in layers, so that the controller only hands in what to add or
 * remove. The background has to be set before the springboards and game objects are added; figures
 * and effects then come and go on that same layer during play. The tutorial and the score screen
 * have layers of their own, so nothing added to the game can cover them.
 */
#pragma once

#include "edition/gamesmode/clouds/CloudsAssets.h"
#include "library/modules/gamesmode/GameView.h"

namespace lunko::clouds {

// Declared only: the methods that need the full types are defined in the source file.
class Effect;
class Figure;
class IGameObject;
class IScoreScreen;
class Springboard;

/// Three layers, bottom up: the game, the tutorial, the score screen. Whatever is added goes on top of its layer, and
/// removing destroys nothing.
class ICloudsView : public virtual IGameView {
public:
    virtual const Ref<ICloudsAssets>& assets() const = 0;

    /// Shows the background that has just loaded, and releases the one before.
    virtual void setBackground(const std::string& backgroundName) = 0;
    virtual void addSpringBoard(const Springboard& springboard) = 0;
    virtual void addGameObject(const IGameObject& object) = 0;
    virtual void removeGameObject(const IGameObject& object) = 0;
    virtual void placeFigureOnSpringBoard(const Figure& figure) = 0;
    virtual void removeFigure(const Figure& figure) = 0;
    virtual void addEffectAnimation(const Effect& effect) = 0;
    virtual void removeEffectAnimation(const Effect& effect) = 0;
    /// Throws when the game layer holds more than the background.
    virtual void debugEnsureNoObjectsLeft() const = 0;

    virtual void addTutorialView(Ref<DisplayObject> display) = 0;
    virtual void addScoreScreen(Ref<IScoreScreen> screen) = 0;
    virtual void removeScoreScreen(const Ref<IScoreScreen>& screen) = 0;
};

class CloudsView final : public GameView, public ICloudsView {
public:
    // The same assets go to the base and to _assets, which keeps them under the type that has this
    // game's backgrounds and narrations.
    CloudsView(const Ref<ICloudsAssets>& assets, Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer)
        : GameView(assets, std::move(gameOpeningVideoPlayer)), _assets(assets)
    {}

    const Ref<ICloudsAssets>& assets() const override { return _assets; }

    void setBackground(const std::string& backgroundName) override;
    void addSpringBoard(const Springboard& springboard) override;
    void addGameObject(const IGameObject& object) override;
    void removeGameObject(const IGameObject& object) override;
    void placeFigureOnSpringBoard(const Figure& figure) override;
    void removeFigure(const Figure& figure) override;
    void addEffectAnimation(const Effect& effect) override;
    void removeEffectAnimation(const Effect& effect) override;
    void debugEnsureNoObjectsLeft() const override;

    void addTutorialView(Ref<DisplayObject> display) override { _tutorialLayer->addChild(std::move(display)); }
    void addScoreScreen(Ref<IScoreScreen> screen) override;
    void removeScoreScreen(const Ref<IScoreScreen>& screen) override;

private:
    Ref<ICloudsAssets> _assets;
    // Member initialisers run in order of declaration, so the order of these three lines is the
    // stacking order.
    Ref<Sprite> _gameLayer = addChild(make<Sprite>());
    Ref<Sprite> _tutorialLayer = addChild(make<Sprite>());
    Ref<Sprite> _topmostLayer = addChild(make<Sprite>());
    // Owned by the view; null until the first setBackground.
    Ref<PooledArmature> _background;
};

} // namespace lunko::clouds
