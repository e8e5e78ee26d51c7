#pragma once

#include "edition/gamesmode/painterpaths/PainterPathsDetachAttachLogic.h"
#include "edition/gamesmode/painterpaths/gameObjects/LevelTransition.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathLevelGenerator.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathsLevel.h"
#include "edition/gamesmode/painterpaths/unlock/PainterPathUnlockBuilder.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/gamesmode/GameViewController.h"

namespace lunko::painterpaths {

/// Painter Path: the child moves figures along guide lines, one at a time, until the lines make a picture. A level is
/// its title, a step for each path, and the picture. There is no score, and no way to fail.
class PainterPathsViewController final : public GameViewController {
public:
    static constexpr char GAME_NAME[] = "Painter Path";
    static constexpr char GAME_UNLOCK_ARMATURE_NAME[] = "PainterPath";

    PainterPathsViewController(Ref<IPainterPathsView> view, const Ref<IPainterPathUnlockBuilder>& unlockGameBuilder,
                               Ref<IBoardSet> boardSet, Ref<ITicker> ticker, const Ref<ISoundMixer>& soundMixer,
                               Ref<IAnalyticsService> analyticsService);

    /// 0 until a level has been chosen.
    int currentLevelNumber() const override { return _levelGenerator->currentLevelIndex() + 1; }
    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;

private:
    void onLevelSelected(int selectedLevel) override;
    void updateUnlockedLevels() override;
    void onDestroy() override;

    void startLevel(const Ref<ILevel>& level);
    void onLevelReady();
    void onTitleComplete();
    void onTutorialIntroComplete();
    void onTutorialComplete();
    void setUpPlay();
    void setUpGuideLines();
    /// New figures, which stand where the present ones do.
    Figures buildFigures() const;
    void showFigures();
    void nextStep();
    void showSolution();
    void onSolutionFinished();
    void showEndScreen();

    Ref<IPainterPathsView> _view;
    Ref<IBoardSet> _boardSet;
    Ref<IAnalyticsService> _analyticsService;
    DestroyableList _resources;
    Ref<PainterPathLevelGenerator> _levelGenerator;
    Ref<IPainterPathsLevel> _level;
    Ref<PainterPathsGameState> _gameState;
    Ref<IPainterPathDetachAttachLogicHandler> _detachAttachLogic;
    Ref<ILevelTutorialFlowManager> _tutorialFlowController;
    /// The rules or a tutorial; none until the first level is under way.
    Ref<IPainterPathDetachAttachLogicHandler> _currentDetachAttachLogicHandler;
    Ref<LevelTransition> _levelTransition;
    Ref<LevelSolution> _solution;
    Ref<ISoundPlayer> _mainSoundPlayer;
    Ref<ISoundPlayer> _tutorialSoundPlayer;
};

} // namespace lunko::painterpaths
