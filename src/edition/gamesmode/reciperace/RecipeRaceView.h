#pragma once

#include "edition/gamesmode/reciperace/RecipeRaceAssets.h"
#include "library/BoardSet.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/SimpleArmature.h"
#include "library/modules/gamesmode/GameView.h"

#include <map>

namespace lunko::reciperace {

/// The kitchen, where the chef asks for a dish and judges the basket, and the town, where the helping figure fetches
/// the ingredients. It decides nothing: each scene raises its event when it is over.
class IRecipeRaceView : public virtual IGameView {
public:
    virtual SingleEvent<>& readyToMemorizeIngredientsEvent() = 0;
    virtual SingleEvent<>& levelIntroCompleteEvent() = 0;
    virtual SingleEvent<>& levelEndAnimationCompleteEvent() = 0;
    /// Under everything.
    virtual void addKitchenScene() = 0;
    virtual void removePlayingFigure() = 0;
    /// The chef asks for help and shows the recipe.
    virtual void showLevelIntro() = 0;
    virtual void removeKitchenScene() = 0;
    virtual void showPlayingFigure(const std::string& playingFigure, const std::string& location) = 0;
    /// Empty, at the school.
    virtual void addIngredientsBasket() = 0;
    virtual void removeIngredientBasket() = 0;
    /// The ingredient of that step, counted from 1.
    virtual void scatterIngredientInTownLocation(int levelNumber, int ingredientLevelOffset,
                                                 const std::string& ingredientName,
                                                 const std::string& locationAlias) = 0;
    /// Into the slot of that number, from 1.
    virtual void addIngredientIntoTownsBasket(int levelNumber, int ingredientsInBasket,
                                              const std::string& ingredientName) = 0;
    virtual SingleEvent<>& ingredientAddedToBasketEvent() = 0;
    virtual void showGoodLevelEndingKitchenScene() = 0;
    /// Ends with the recipe shown again.
    virtual void showBadLevelEndingKitchenScene(bool isTutorial) = 0;
    /// The sketchbook leaves.
    virtual void endStartLevelKitchenScene() = 0;
    virtual void spawnAndPickIngredient(int levelNumber, const std::string& location, int ingredientLevelOffset,
                                        const std::string& ingredientName) = 0;
    virtual SingleEvent<>& startLevelKitchenSceneCompleteEvent() = 0;
    virtual void setNumberOfIngredientsInChefsBasket(int numOfIngredients) = 0;
    /// It says that it will fetch them.
    virtual void showHelpingFigureInKitchen() = 0;
    virtual void setNarrationSoundPlayer(Ref<ISoundPlayer> player) = 0;
    virtual void setEffectsSoundPlayer(Ref<ISoundPlayer> player) = 0;
    virtual SingleEvent<>& ingredientPickedEvent() = 0;
    virtual void addIngredientToChefsBasketInKitchen(int levelNumber, int ingredientLevelOffset,
                                                     const std::string& ingredientName) = 0;
    virtual void removeScatterIngredients() = 0;
    virtual void startLevelTransition(int levelNumber) = 0;
    virtual SingleEvent<>& transitionLevelCompleteEvent() = 0;
    virtual SingleEvent<>& gameEndedAnimationCompleteEvent() = 0;
    virtual void removeTutorial() = 0;
    virtual void showTutorialLevelIntro() = 0;
    virtual void pointThePark() = 0;
    virtual void pointTheSchool() = 0;
    virtual void playSchoolHintSound() = 0;
    virtual void playParkHintSound() = 0;
    virtual void setNumberOfIngredientsInChefsSketchBook(int numOfIngredients) = 0;
    /// The cup after the last level.
    virtual void showEndGame() = 0;
    /// Builds the level's ingredients and dish, once its subset is loaded.
    virtual void initLevel(const std::string& helpingFigure, int requiredNumberOfIngredients, int currentLevel) = 0;
    virtual void playWrongCharacterSelected() = 0;
    virtual void playSpawnIngredientSound() = 0;
};

class RecipeRaceView final : public GameView, public IRecipeRaceView {
public:
    RecipeRaceView(Ref<IBoardSet> boardSet, Ref<IRecipeRaceAssets> assets,
                   Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer);

    SingleEvent<>& readyToMemorizeIngredientsEvent() override { return _readyToMemorizeIngredientsEvent; }
    SingleEvent<>& levelIntroCompleteEvent() override { return _levelIntroCompleteEvent; }
    SingleEvent<>& levelEndAnimationCompleteEvent() override { return _levelEndAnimationEvent; }
    SingleEvent<>& ingredientAddedToBasketEvent() override { return _ingredientAddedToBasketEvent; }
    SingleEvent<>& startLevelKitchenSceneCompleteEvent() override { return _startLevelKitchenSceneCompleteEvent; }
    SingleEvent<>& ingredientPickedEvent() override { return _pickedIngredientEvent; }
    SingleEvent<>& transitionLevelCompleteEvent() override { return _transitionLevelEvent; }
    SingleEvent<>& gameEndedAnimationCompleteEvent() override { return _gameEndedAnimationEvent; }

    void addKitchenScene() override { addChildAt(_kitchenArmature->display(), 0); }
    void removePlayingFigure() override;
    void showLevelIntro() override;
    void removeKitchenScene() override { removeChild(_kitchenArmature->display()); }
    void showPlayingFigure(const std::string& playingFigure, const std::string& location) override;
    void addIngredientsBasket() override;
    void removeIngredientBasket() override { removeChild(_townBasketArmature->display()); }
    void scatterIngredientInTownLocation(int levelNumber, int ingredientLevelOffset, const std::string& ingredientName,
                                         const std::string& locationAlias) override;
    void addIngredientIntoTownsBasket(int levelNumber, int ingredientsInBasket,
                                      const std::string& ingredientName) override;
    void showGoodLevelEndingKitchenScene() override;
    void showBadLevelEndingKitchenScene(bool isTutorial) override;
    void endStartLevelKitchenScene() override;
    void spawnAndPickIngredient(int levelNumber, const std::string& location, int ingredientLevelOffset,
                                const std::string& ingredientName) override;
    void setNumberOfIngredientsInChefsBasket(int numOfIngredients) override;
    void showHelpingFigureInKitchen() override;
    void setNarrationSoundPlayer(Ref<ISoundPlayer> player) override { _narrationSoundPlayer = std::move(player); }
    void setEffectsSoundPlayer(Ref<ISoundPlayer> player) override { _effectsSoundPlayer = std::move(player); }
    void addIngredientToChefsBasketInKitchen(int levelNumber, int ingredientLevelOffset,
                                             const std::string& ingredientName) override;
    void removeScatterIngredients() override;
    void startLevelTransition(int levelNumber) override;
    void removeTutorial() override { removeChild(_tutorialArmature->display()); }
    void showTutorialLevelIntro() override;
    void pointThePark() override;
    void pointTheSchool() override;
    void playSchoolHintSound() override;
    void playParkHintSound() override;
    void setNumberOfIngredientsInChefsSketchBook(int numOfIngredients) override;
    void showEndGame() override;
    void initLevel(const std::string& helpingFigure, int requiredNumberOfIngredients, int currentLevel) override;
    void playWrongCharacterSelected() override;
    void playSpawnIngredientSound() override;

private:
    using IngredientArmatures = std::map<std::string, Ref<SimpleArmature>, std::less<>>;

    void onAssetsReady() override;
    void onDestroy() override;

    /// A new one from the level's subset, showing that step's ingredient; the view keeps it until the next level.
    Ref<SimpleArmature> buildIngredient(int levelNumber, int step, const std::string& ingredientName);
    const Ref<SimpleArmature>& ingredient(int step, const std::string& ingredientName) const;
    /// Puts the display into a new container that becomes the bone's display.
    static void putOnBone(Armature& armature, std::string_view boneName, const Ref<DisplayObject>& display);
    /// Empties every bone that a level gives a display, so that the kitchen holds nothing of a level that is gone.
    void clearLevelDisplays();
    /// The sketchbook and the three baskets, each with the slots for a level's ingredients.
    std::vector<Ref<Armature>> slotHolders() const;
    void playEffect(Ref<Sound> sound);
    void playNarrationThen(Ref<Sound> sound, Handler<> onComplete);
    void playTitle(std::string_view numberAnimation);
    void playIngredientsShown(Handler<> onComplete);
    void pointAt(std::string_view animation);
    /// The dish goes from the bubble to the chef's hands, and the figure leaves.
    void presentDish();

    Ref<IRecipeRaceAssets> _assets;
    Ref<IBoardSet> _boardSet;
    Ref<ISoundPlayer> _narrationSoundPlayer;
    Ref<ISoundPlayer> _effectsSoundPlayer;

    Ref<PooledArmature> _levelTransitionArmature;
    Ref<PooledArmature> _townBasketArmature;
    Ref<PooledArmature> _kitchenArmature;
    Ref<PooledArmature> _tutorialArmature;
    Ref<PooledArmature> _playingFigureArmature;
    Ref<SimpleArmature> _dishArmature;

    Ref<AnimationSequenceController> _levelTransitionAnimationCtrl;
    Ref<AnimationSequenceController> _levelIntroAnimationsCtrl;
    Ref<AnimationSequenceController> _correctIngredientsLevelEndAnimationsCtrl;
    Ref<AnimationSequenceController> _wrongIngredientsLevelEndAnimationsCtrl;

    /// For each step from 1, its three ingredients: what lies in the town, is carried and goes into the baskets.
    std::vector<IngredientArmatures> _ingredientsMapper;
    DestroyableList _destroyableIngredients;
    std::map<std::string, Ref<Sprite>, std::less<>> _ingredientLocationMapper;

    SingleEvent<> _transitionLevelEvent;
    SingleEvent<> _levelIntroCompleteEvent;
    SingleEvent<> _readyToMemorizeIngredientsEvent;
    SingleEvent<> _startLevelKitchenSceneCompleteEvent;
    SingleEvent<> _pickedIngredientEvent;
    SingleEvent<> _ingredientAddedToBasketEvent;
    SingleEvent<> _levelEndAnimationEvent;
    SingleEvent<> _gameEndedAnimationEvent;
};

} // namespace lunko::reciperace
