/*
 * Drives a level as a chain of view events: each handler changes the game state, starts the next
 * scene and returns, and the view's next event continues the chain. Title, intro, a pause to
 * memorize and the kitchen's exit lead to startStep(), which repeats until enough ingredients are
 * in the basket. checkBasket() then picks the ending. Board events go to the attach and detach
 * rules, which share the game state and level logic held here, and a gate in the game state is
 * opened when a step is ready for them.
 */
#include "edition/gamesmode/reciperace/RecipeRaceController.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/reciperace/RecipeRaceConstants.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Text.h"

#include <algorithm>

namespace lunko::reciperace {
namespace {

const auto LOGGER = LogManager::getLogger<RecipeRaceController>();

} // namespace

// The base is initialised from view before the member moves it away, so everything after that must
// use _view.
RecipeRaceController::RecipeRaceController(Ref<IRecipeRaceView> view,
                                           const Ref<IRecipeRaceUnlockBuilder>& unlockBuilder,
                                           Ref<IGameState> gameState, const Ref<ISoundMixer>& soundMixer,
                                           Ref<IAnalyticsService> analyticsService)
    : GameViewController(view, unlockBuilder->buildGamesUnlockController(), soundMixer, GAME_NAME),
      _view(std::move(view)),
      _memorizeTimer(DEFAULT_TIME_TO_MEMORIZE_INGREDIENTS, 1, {this, [this] { onMemorizingWindowComplete(); }}),
      _gameState(std::move(gameState)), _levelsGenerator(make<RecipeRaceLevelsGenerator>()),
      _levelLogic(make<TutorialLevelLogic>(_view)), _soundManager(soundMixer->newSoundManager()),
      _analyticsService(std::move(analyticsService))
{
    // Narration and effects get separate players, so they can sound together; both come from the
    // manager that silence() destroys.
    _view->setNarrationSoundPlayer(_soundManager->newSoundPlayer());
    _view->setEffectsSoundPlayer(_soundManager->newSoundPlayer());
    gamesUnlockViewController()->setLevelsNumber(GAME_UNLOCK_ARMATURE_NAME, _levelsGenerator->totalLevels());
    // Made after _levelLogic, because the rules start with the same object as the controller.
    _rules = make<RecipeRaceAttachDetachLogic>(_levelLogic, _gameState, _view);

    _view->levelReadyEvent().set({this, [this] { onLevelReady(); }});
    _view->transitionLevelCompleteEvent().set({this, [this] { onTransitionLevelComplete(); }});
    _view->levelIntroCompleteEvent().set({this, [this] { onLevelIntroComplete(); }});
    _view->readyToMemorizeIngredientsEvent().set({this, [this] { onReadyToMemorizeIngredients(); }});
    _view->startLevelKitchenSceneCompleteEvent().set({this, [this] { onStartLevelKitchenSceneComplete(); }});
    _view->ingredientPickedEvent().set({this, [this] { onIngredientPicked(); }});
    _view->ingredientAddedToBasketEvent().set({this, [this] { onIngredientAddedToBasket(); }});
    _view->levelEndAnimationCompleteEvent().set({this, [this] { onCorrectIngredientsPresentedToChefCompleted(); }});
    _view->gameEndedAnimationCompleteEvent().set({this, [this] { onGameEnded(); }});
}

void RecipeRaceController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    // Before a level is chosen there is nothing to fetch, and nothing to remember for later.
    if (_currentLevel)
        _rules->handleAttach(*_currentLevel, figure->alias(), location->alias());
}

void RecipeRaceController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (_currentLevel)
        _rules->handleDetach(figure->alias(), location->alias());
}

// Replaces the logic in both holders at once; otherwise the scenes and the board rules would
// follow different logic objects.
void RecipeRaceController::setLevelLogic(Ref<ILevelLogic> levelLogic)
{
    _levelLogic = std::move(levelLogic);
    _rules->setLevelLogic(_levelLogic);
}

// The child's numbers start at 1 and the generator's at 0, so choosing level 3 fetches
// getLevel(2). Level 1 keeps the logic already in place, which at the start is the tutorial's.
void RecipeRaceController::onLevelSelected(int selectedLevel)
{
    if (selectedLevel != 1)
        setLevelLogic(make<LevelLogic>(_view));
    _view->playBackGroundSound();
    prepareLevel(_levelsGenerator->getLevel(selectedLevel - 1));
    GameViewController::onLevelSelected(selectedLevel);
}

// The caller must have fetched the level from the generator just before, because
// currentLevelNumber() reads the generator's index and not the level.
void RecipeRaceController::prepareLevel(const Ref<ILevel>& level)
{
    _currentLevel = std::dynamic_pointer_cast<IRecipeRaceLevel>(level);
    LOGGER.debug("Preparing level: {0}", currentLevelNumber());
    _view->prepareLevelView(currentLevelNumber());
}

// Closes the gate before the opening scenes, so figures moved during them do not act on the level;
// startStep() opens it.
void RecipeRaceController::onLevelReady()
{
    const int level = currentLevelNumber();
    _gameState->reset();
    _gameState->disableAttachDetach();
    _view->initLevel(_currentLevel->getHelpingFigure(), _currentLevel->getRequiredNumberOfIngredients(), level);
    _gameState->setHelpingFigure(_currentLevel->getHelpingFigure());
    LOGGER.debug("Starting level transition screen");
    _view->startLevelTransition(level);
    _analyticsService->openScreen(substitute("{0} level {1}", GAME_NAME, level));
}

void RecipeRaceController::onTransitionLevelComplete()
{
    LOGGER.debug("Level transition complete, starting level intro");
    _levelLogic->showLevelIntro();
}

void RecipeRaceController::onLevelIntroComplete()
{
    LOGGER.debug("Level intro complete");
    _view->showHelpingFigureInKitchen();
}

// Reached after the intro and again after a wrong basket, as both endings pass through the
// memorize window. The reset must precede startStep(), which reads the number of picks to choose
// the step.
void RecipeRaceController::onStartLevelKitchenSceneComplete()
{
    _view->removeKitchenScene();
    _view->addIngredientsBasket();
    _gameState->reset();
    startStep();
}

// The number of picks is also the index of the next step. With 2 picked, it scatters the
// ingredients at index 2, which the view knows as step 3.
void RecipeRaceController::startStep()
{
    const int picked = _gameState->getNumberOfIngredientsPicked();
    // What the child did during the opening or an ending is no move of this attempt.
    if (picked == 0)
        _rules->clearCachedAction();
    _view->removeScatterIngredients();
    _levelLogic->startLevel();
    _view->showPlayingFigure(_currentLevel->getHelpingFigure(), LunkoTownBoardSet::SCHOOL);
    _view->playSpawnIngredientSound();
    for (const auto& [location, ingredient] : _currentLevel->getScatteredIngredients(picked))
        _view->scatterIngredientInTownLocation(currentLevelNumber(), picked + 1, ingredient, location);
    // Opened last, when the figure and the ingredients are in place.
    _gameState->enableAttachDetach();
}

// The gate opens first; then a board event that came during the pick-up is replayed.
void RecipeRaceController::onIngredientPicked()
{
    _gameState->enableAttachDetach();
    _rules->handleCachedAction(*_currentLevel);
}

// With 3 ingredients required, counts 1 and 2 start another step and replay what was cached
// meanwhile, while count 3 goes to judgement and replays nothing.
void RecipeRaceController::onIngredientAddedToBasket()
{
    if (_gameState->getNumberOfIngredientsPicked() == _currentLevel->getRequiredNumberOfIngredients()) {
        checkBasket();
        return;
    }
    startStep();
    _rules->handleCachedAction(*_currentLevel);
}

// Moves the picks from town to the kitchen, then judges them. Step 1 is picked[0], and at() throws
// if there are fewer picks than steps.
void RecipeRaceController::checkBasket()
{
    const int level = currentLevelNumber();
    const int steps = _currentLevel->getRequiredNumberOfIngredients();
    _view->removeIngredientBasket();
    _view->removeScatterIngredients();
    _view->addKitchenScene();
    _view->setNumberOfIngredientsInChefsBasket(steps);
    const std::vector<std::string>& picked = _gameState->getPickedIngredients();
    for (int step = 1; step <= steps; ++step)
        _view->addIngredientToChefsBasketInKitchen(level, step, picked.at(step - 1));

    // One wrong id is enough to fail: "1_yes", "2_no", "1_yes" leads to the bad ending.
    if (std::ranges::all_of(picked, [](const std::string& id) { return id == RecipeRaceConstants::CORRECT_ITEM; })) {
        _view->showGoodLevelEndingKitchenScene();
    } else {
        _levelLogic->showBadLevelEndScene();
        _view->setNumberOfIngredientsInChefsSketchBook(steps);
    }
}

// Unlocking must come before getNextLevel(), which moves the current number on: finishing level 4
// unlocks 5. Later levels use the ordinary logic, even after the tutorial.
void RecipeRaceController::onCorrectIngredientsPresentedToChefCompleted()
{
    setLevelLogic(make<LevelLogic>(_view));
    updateUnlockedLevels();
    _view->destroyCurrentLevel();
    if (_levelsGenerator->hasNextLevel())
        prepareLevel(_levelsGenerator->getNextLevel());
    else
        _view->showEndGame();
}

void RecipeRaceController::updateUnlockedLevels()
{
    gamesUnlockViewController()->unlockLevel(GAME_UNLOCK_ARMATURE_NAME, currentLevelNumber() + 1);
}

// Runs from finishGame() and from onDestroy(), so the null checks let a second call pass over what
// is already gone.
void RecipeRaceController::silence()
{
    _memorizeTimer.stop();
    if (_soundManager)
        destroyAndReset(_soundManager);
    if (_levelLogic)
        destroyAndReset(_levelLogic);
}

void RecipeRaceController::finishGame()
{
    silence();
    GameViewController::finishGame();
}

void RecipeRaceController::onDestroy()
{
    silence();
    GameViewController::onDestroy();
}

} // namespace lunko::reciperace
