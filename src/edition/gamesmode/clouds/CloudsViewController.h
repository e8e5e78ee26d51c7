#pragma once

#include "edition/gamesmode/clouds/CloudsView.h"
#include "edition/gamesmode/clouds/gameobjects/Springboard.h"
#include "edition/gamesmode/clouds/levels/CloudsLevelsGenerator.h"
#include "edition/gamesmode/clouds/scores/LevelTransitionAndScoreScreen.h"
#include "edition/gamesmode/clouds/unlock/CloudsUnlockBuilder.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/gamesmode/GameViewController.h"
#include "library/util/EnterFrameTicker.h"

namespace lunko::clouds {

/// A location of the board that has a springboard in this level.
struct LocationState {
    Ref<Springboard> springboard;
    /// Standing on it, or launched from it and not yet removed.
    Ref<Figure> figure;
    /// Whether it is open: a placement puts a figure on it, and a lift launches that figure.
    bool figureAllowedToBeAttached = false;
};

/// Cloud Buster: a figure that is put on a springboard's location and lifted jumps for the cloud that carries its tool.
/// All the rules are here; animations and movements set the pace.
class CloudsViewController final : public GameViewController {
public:
    static constexpr char GAME_NAME[] = "Cloud Buster";
    static constexpr char GAME_UNLOCK_ARMATURE_NAME[] = "Clouds";

    CloudsViewController(const Ref<ICloudsView>& view, const Ref<ICloudsUnlockBuilder>& unlockBuilder,
                         const Ref<ITicker>& ticker, Ref<IBoardSet> boardSet, const Ref<ISoundMixer>& soundMixer,
                         Ref<IAnalyticsService> analyticsService);

    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    int currentLevelNumber() const override { return _levels->currentLevelIndex() + 1; }

    // For the factory. What is added is destroyed with the level.
    void addBackground(const std::string& backgroundName) { _view->setBackground(backgroundName); }
    void addSpringBoard(const std::string& locationAlias, const Ref<Springboard>& springboard);
    void addGameObject(const Ref<IGameObject>& object);

    // For the game objects.
    void doEffect(const Effect& effect) { _view->addEffectAnimation(effect); }
    void hitCloud(Cloud& cloud, Figure& figure);
    /// The figure that collected it has gone already.
    void onHitCloudDisappearAnimationComplete(Cloud& cloud, Figure& figure);
    void hitBlowingCloud(Direction direction, Figure& figure, double cloudPositionY);
    /// The jump has failed, and costs a try.
    void obstacleHit(Figure& figure);
    /// The jump is over, at no cost.
    void breakingCloudHit(Figure& figure);

private:
    void onDestroy() override;
    void onViewReady();
    void onLevelSelected(int selectedLevel) override;
    void updateUnlockedLevels() override;

    void startLevel(const Ref<ILevel>& level);
    void onLevelReady();
    void onTitleComplete();
    void startScoring();
    void onScoreComplete();
    void onEndGameComplete();
    void clearLevel();

    void putOnSpringboard(const std::string& figureAlias, const std::string& locationAlias, LocationState& state);
    void testCollisions();
    void setSpringboardsOpen(bool isOpen);
    void openSpringboardOf(const Figure& figure);
    void removeFigure(Figure& figure);

    Ref<ICloudsView> _view;
    Ref<IBoardSet> _boardSet;
    Ref<IAnalyticsService> _analyticsService;
    Ref<ISoundManager> _soundManager;
    Ref<ISoundPlayer> _tutorialSoundPlayer;
    Ref<ISoundPlayer> _wrongToolSoundPlayer;
    Ref<CloudsLevelsGenerator> _levels;
    /// None until the view is ready.
    Ref<IScoreScreen> _scoreScreen;

    Ref<ICloudsLevel> _level;
    Ref<ITutorial> _tutorial;
    std::map<std::string, LocationState> _locationStates;
    /// In the order in which figures are tested against them.
    std::vector<Ref<IGameObject>> _gameObjects;
    /// In the order of their launch, and only those that have a tool to collect.
    std::vector<Ref<Figure>> _jumpingFigures;
    DestroyableList _levelResources;
    bool _isLevelScored = false;
};

} // namespace lunko::clouds
