#pragma once

#include "edition/gamesmode/reciperace/RecipeRaceAttachDetachLogic.h"
#include "edition/gamesmode/reciperace/RecipeRaceView.h"
#include "edition/gamesmode/reciperace/levels/RecipeRaceLevelsGenerator.h"
#include "edition/gamesmode/reciperace/unlock/RecipeRaceUnlockBuilder.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/gamesmode/GameViewController.h"

namespace lunko::reciperace {

/// The scenes of a level, in the order in which the view ends them.
class IRecipeRaceSceneFlow : public virtual Object {
public:
    virtual void onTransitionLevelComplete() = 0;
    virtual void onGameEnded() = 0;
    virtual void onLevelIntroComplete() = 0;
    virtual void onReadyToMemorizeIngredients() = 0;
    virtual void onMemorizingWindowComplete() = 0;
    virtual void onStartLevelKitchenSceneComplete() = 0;
    virtual void onIngredientPicked() = 0;
    virtual void onIngredientAddedToBasket() = 0;
    virtual void onCorrectIngredientsPresentedToChefCompleted() = 0;
};

/// Recipe Race: the chef shows a recipe, and a helping figure fetches its ingredients one step at a time, from the
/// park, the town square and the shop to the basket at the school. A full basket is judged: all right, and the chef
/// cooks the dish; any wrong, and the same level starts again. No time limit, score or star.
class RecipeRaceController final : public GameViewController, public IRecipeRaceSceneFlow {
public:
    static constexpr char GAME_NAME[] = "Recipe Race";
    static constexpr char GAME_UNLOCK_ARMATURE_NAME[] = "RecipeRace";
    static constexpr Milliseconds DEFAULT_TIME_TO_MEMORIZE_INGREDIENTS = 1000;

    RecipeRaceController(Ref<IRecipeRaceView> view, const Ref<IRecipeRaceUnlockBuilder>& unlockBuilder,
                         Ref<IGameState> gameState, const Ref<ISoundMixer>& soundMixer,
                         Ref<IAnalyticsService> analyticsService);

    /// 0 until a level has been chosen.
    int currentLevelNumber() const override { return _levelsGenerator->currentLevelIndex() + 1; }
    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void finishGame() override;

    void onTransitionLevelComplete() override;
    void onGameEnded() override { finishGame(); }
    void onLevelIntroComplete() override;
    void onReadyToMemorizeIngredients() override { _memorizeTimer.restart(); }
    void onMemorizingWindowComplete() override { _view->endStartLevelKitchenScene(); }
    void onStartLevelKitchenSceneComplete() override;
    void onIngredientPicked() override;
    void onIngredientAddedToBasket() override;
    void onCorrectIngredientsPresentedToChefCompleted() override;

private:
    void onLevelSelected(int selectedLevel) override;
    void updateUnlockedLevels() override;
    void onDestroy() override;

    void setLevelLogic(Ref<ILevelLogic> levelLogic);
    void prepareLevel(const Ref<ILevel>& level);
    void onLevelReady();
    void startStep();
    void checkBasket();
    /// Stops what speaks or waits: the memorize window, the sounds and the hints.
    void silence();

    Ref<IRecipeRaceView> _view;
    Ref<IRecipeRaceLevel> _currentLevel;
    Timer _memorizeTimer;
    Ref<IGameState> _gameState;
    Ref<RecipeRaceAttachDetachLogic> _rules;
    Ref<RecipeRaceLevelsGenerator> _levelsGenerator;
    Ref<ILevelLogic> _levelLogic;
    Ref<ISoundManager> _soundManager;
    Ref<IAnalyticsService> _analyticsService;
};

} // namespace lunko::reciperace
