/*
 * Stages the scenes of a level with armatures and sounds, and reports the end of a scene through
 * an event that the controller answers with its next call. onAssetsReady() fetches the armatures
 * that serve all levels; initLevel() rebuilds the figure, the ingredients and the dish for one
 * level. During play an ingredient keeps its armature, and its display moves from a town location
 * to the figure, the town basket and the chef's basket. Animation handlers and sound handlers
 * chain the parts of a scene, so the event fires at the end of the chain.
 */
#include "edition/gamesmode/reciperace/RecipeRaceView.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/reciperace/RecipeRaceConstants.h"
#include "library/dependencies/layout/ReadingOrder.h"
#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/core/Error.h"

namespace lunko::reciperace {
namespace {

using Names = RecipeRaceConstants;
using Set = LunkoTownBoardSet;

// Slots that each basket and the sketchbook must have. A level with more steps would use slots
// that the loops over this number neither arrange nor clear.
constexpr int MOST_INGREDIENTS = 4;
constexpr const char* SLOTS_BONE = "slots"; ///< The slots of a basket or the sketchbook, side by side about its origin.

// Slot 2 gives "ingredients2".
std::string slotBone(int slot)
{
    return Names::INGREDIENT_IN_BASKET_OFFSET_PREFIX + toText(slot);
}

} // namespace

RecipeRaceView::RecipeRaceView(Ref<IBoardSet> boardSet, Ref<IRecipeRaceAssets> assets,
                               Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer)
    : GameView(assets, std::move(gameOpeningVideoPlayer)), _assets(std::move(assets)), _boardSet(std::move(boardSet))
{}

// Fetches the lasting armatures first, because the containers, slots and sequences set up below
// are built on them.
void RecipeRaceView::onAssetsReady()
{
    _levelTransitionArmature = addResourceToDestroy(_assets->getPooledArmature(Names::LEVELS_ARMATURE_NAME));
    _townBasketArmature = addResourceToDestroy(_assets->getPooledArmature(Names::TOWN_BASKET_ARMATURE_NAME));
    _kitchenArmature = addResourceToDestroy(_assets->getPooledArmature(Names::KITCHEN_ARMATURE_NAME));
    _tutorialArmature = addResourceToDestroy(_assets->getPooledArmature(Names::TUTORIAL_ARMATURE_NAME));

    // Ingredients can lie at these three places only; the school is left to the basket. Each
    // container stands at its location's point, so an ingredient added to it needs no position of
    // its own.
    for (const char* location : {Set::PARK, Set::SHOP, Set::TOWNSQUARE}) {
        const Ref<Sprite> container = addChild(make<Sprite>());
        container->setPosition(_boardSet->getEstablishingShootLocationPoint(location).value());
        _ingredientLocationMapper[location] = container;
    }

    _levelTransitionAnimationCtrl = addResourceToDestroy(make<AnimationSequenceController>(
        _levelTransitionArmature,
        AnimationSequence{Names::ANIMATION_TRANSITION_ZERO, Names::ANIMATION_TRANSITION_ENTER,
                          Names::ANIMATION_TRANSITION_ENTER_LEVEL, Names::ANIMATION_TRANSITION_EXIT}));
    // The title is taken off before the event fires, so it does not cover the scene that the
    // handler starts. showEndGame() replaces this handler.
    _levelTransitionAnimationCtrl->animationSequenceCompleteEvent().set({this, [this] {
                                                                             removeChild(
                                                                                 _levelTransitionArmature->display());
                                                                             _transitionLevelEvent.invoke();
                                                                         }});

    _townBasketArmature->display()->setPosition(_boardSet->getEstablishingShootLocationPoint(Set::SCHOOL).value());
    // The first ingredient is where a reader of the language starts.
    for (const Ref<Armature>& holder : slotHolders()) {
        std::vector<Ref<Bone>> slots;
        for (int slot = 1; slot <= MOST_INGREDIENTS; ++slot)
            slots.push_back(holder->bone(slotBone(slot)));
        // The slots are gathered by number, so slot 1 stays the first ingredient for the rest of
        // the code in either reading direction.
        placeInReadingDirection(*holder->bone(SLOTS_BONE), slots, _assets->isRightToLeft());
    }

    // The effects player is handed over here, so setEffectsSoundPlayer() must have been called
    // before the assets are ready. The completion handler is left open, because the two intros
    // each set their own.
    _levelIntroAnimationsCtrl = addResourceToDestroy(make<AnimationSequenceController>(
        _kitchenArmature,
        AnimationSequence{Names::ANIMATION_IDLE, Names::ANIMATION_CHALLENGE_ENTER, Names::ANIMATION_CHALLENGE_EXIT},
        _effectsSoundPlayer));
    _levelIntroAnimationsCtrl->setSoundForAnimation(_assets->challengeEnterSound(), Names::ANIMATION_CHALLENGE_ENTER);
    _levelIntroAnimationsCtrl->setSoundForAnimation(_assets->challengeExitSound(), Names::ANIMATION_CHALLENGE_EXIT);

    _correctIngredientsLevelEndAnimationsCtrl = addResourceToDestroy(make<AnimationSequenceController>(
        _kitchenArmature, AnimationSequence{Names::ANIMATION_PRESENT_RECIPE, Names::ANIMATION_CLOSE_WINDOW},
        _effectsSoundPlayer));
    _correctIngredientsLevelEndAnimationsCtrl->setSoundForAnimation(_assets->presentRecipeSound(),
                                                                    Names::ANIMATION_PRESENT_RECIPE);
    _correctIngredientsLevelEndAnimationsCtrl->setSoundForAnimation(_assets->closeWindowSound(),
                                                                    Names::ANIMATION_CLOSE_WINDOW);
    // The level ends when the leaving sound is over, not when the window has closed; the
    // controller then destroys the level's view.
    _correctIngredientsLevelEndAnimationsCtrl->animationSequenceCompleteEvent().set(
        {this, [this] {
             _effectsSoundPlayer->playSoundThen(_assets->kitchenOutSound(),
                                                {this, [this] { _levelEndAnimationEvent.invoke(); }});
         }});

    _wrongIngredientsLevelEndAnimationsCtrl = addResourceToDestroy(make<AnimationSequenceController>(
        _kitchenArmature, AnimationSequence{Names::ANIMATION_INGREDIENT_ENTER, Names::ANIMATION_INGREDIENT_IDLE},
        _effectsSoundPlayer));
    _wrongIngredientsLevelEndAnimationsCtrl->setSoundForAnimation(_assets->ingredientsEnterSound(),
                                                                  Names::ANIMATION_INGREDIENT_ENTER);
    // Raises the same event as the end of the opening kitchen scene, so a retry goes through the
    // memorize window again without the title or the intro.
    _wrongIngredientsLevelEndAnimationsCtrl->animationSequenceCompleteEvent().set(
        {this, [this] { _readyToMemorizeIngredientsEvent.invoke(); }});

    // The base is told last, when the armatures and sequences exist.
    GameView::onAssetsReady();
}

// Replaces everything that belongs to one level. Each step gets its three ingredients plus a copy
// of the right one for the sketchbook, so 3 steps build 9 + 3 = 12 ingredient armatures.
void RecipeRaceView::initLevel(const std::string& helpingFigure, int requiredNumberOfIngredients, int currentLevel)
{
    // Bones let go of the old displays before their armatures are destroyed; otherwise the kitchen
    // and baskets would still hold displays of destroyed ingredients.
    clearLevelDisplays();
    _destroyableIngredients.destroy();
    _ingredientsMapper.clear();
    destroyAndReset(_dishArmature);

    for (int step = 1; step <= requiredNumberOfIngredients; ++step) {
        IngredientArmatures& armatures = _ingredientsMapper.emplace_back();
        for (const char* id : {Names::CORRECT_ITEM, Names::WRONG_ITEM_TWO, Names::WRONG_ITEM_THREE})
            armatures[id] = buildIngredient(currentLevel, step, id);
    }

    // The figure's alias doubles as its armature name, and later selects its narration as well.
    destroyAndReset(_playingFigureArmature);
    _playingFigureArmature = _assets->getPooledArmature(helpingFigure);

    const Ref<Armature> chef = _kitchenArmature->child(Names::KITCHEN_BONE_CHEF);
    const Ref<Armature> sketchbook = chef->child(Names::INGREDIENTS_BONE_NAME);
    // The sketchbook needs its own copies, since the ones in _ingredientsMapper will move about
    // the town and a display can hang in one place at a time.
    for (int step = 1; step <= requiredNumberOfIngredients; ++step)
        putOnBone(*sketchbook, slotBone(step), buildIngredient(currentLevel, step, Names::CORRECT_ITEM)->display());
    setNumberOfIngredientsInChefsSketchBook(requiredNumberOfIngredients);

    // The dish is the view's own, so that it stays in the chef's hands when the level's subset goes.
    const std::string dishName = substitute(Names::LEVEL_RECIPE_ARMATURE_TEMPLATE, currentLevel);
    const Ref<Armature> dish = currentLevelAssets()->buildArmature(dishName);
    if (!dish)
        throw Error("Armature not found " + dishName);
    _dishArmature = make<SimpleArmature>(dish);
    // An armature built directly is put on the clock here so that its animations advance.
    runtime().worldClock().add(dish);
    const Ref<Armature> bubble = _kitchenArmature->child(Names::RECIPE_BUBBLE_BONE_NAME);
    bubble->play(Names::ANIMATION_CHALLENGE_ENTER);
    // The dish starts in the recipe bubble; presentDish() later moves this same display to the
    // chef.
    putOnBone(*bubble, Names::LEVEL_RECIPE_BONE_NAME, _dishArmature->display());
    chef->play(Names::ANIMATION_IDLE);
}

// Two animations choose the picture: for level 2, step 3, the outer armature "ingredients_level_2"
// plays "level_2_3" and its inner armature plays the id, such as "1_yes". _destroyableIngredients
// owns the result until the next initLevel() or onDestroy(). Throws if the level's assets lack the
// armature.
Ref<SimpleArmature> RecipeRaceView::buildIngredient(int levelNumber, int step, const std::string& ingredientName)
{
    const std::string name = Names::INGREDIENTS_ARMATURE_NAME + toText(levelNumber);
    const Ref<Armature> armature = currentLevelAssets()->buildArmature(name);
    if (!armature)
        throw Error("Armature not found " + name);
    const Ref<SimpleArmature> ingredient = _destroyableIngredients.add(make<SimpleArmature>(armature));
    runtime().worldClock().add(armature);
    armature->play(substitute(Names::INGREDIENTS_LEVEL_ANIMATION_BASE, levelNumber, step));
    armature->child(Names::INGREDIENTS_BONE_NAME)->play(ingredientName);
    return ingredient;
}

// Steps count from 1 and the vector from 0, so step 1 is entry 0. A step or id that initLevel()
// did not build throws.
const Ref<SimpleArmature>& RecipeRaceView::ingredient(int step, const std::string& ingredientName) const
{
    return _ingredientsMapper.at(step - 1).at(ingredientName);
}

// Hangs the display on the bone inside a new container, so that the bone moves the container and
// the display keeps its own position. Callers move an ingredient by calling this for its next
// bone, without taking it off the last one.
void RecipeRaceView::putOnBone(Armature& armature, std::string_view boneName, const Ref<DisplayObject>& display)
{
    const Ref<Sprite> container = make<Sprite>();
    container->addChild(display);
    armature.bone(boneName)->setDisplay(container);
}

// Empties the bones that can hold an ingredient or a dish. The figure is checked because none
// exists before the first level.
void RecipeRaceView::clearLevelDisplays()
{
    if (_playingFigureArmature)
        _playingFigureArmature->bone(Names::INGREDIENTS_BONE_NAME)->setDisplay(nullptr);
    const Ref<Armature> chef = _kitchenArmature->child(Names::KITCHEN_BONE_CHEF);
    chef->bone(Names::LEVEL_RECIPE_BONE_NAME)->setDisplay(nullptr);
    _kitchenArmature->child(Names::RECIPE_BUBBLE_BONE_NAME)->bone(Names::LEVEL_RECIPE_BONE_NAME)->setDisplay(nullptr);
    for (const Ref<Armature>& holder : slotHolders()) {
        for (int slot = 1; slot <= MOST_INGREDIENTS; ++slot)
            holder->bone(slotBone(slot))->setDisplay(nullptr);
    }
}

// The sketchbook, the chef's two baskets and the town basket. Both the slot arrangement and the
// clearing go through this list, so a new holder of slots belongs here.
std::vector<Ref<Armature>> RecipeRaceView::slotHolders() const
{
    return {_kitchenArmature->child(Names::KITCHEN_BONE_CHEF)->child(Names::INGREDIENTS_BONE_NAME),
            _kitchenArmature->child(Names::KITCHEN_BONE_BASKET),
            _kitchenArmature->child(Names::KITCHEN_BONE_BASKET_WITH_HANDS), _townBasketArmature->armature()};
}

// A missing sound is skipped; nothing waits for an effect played this way.
void RecipeRaceView::playEffect(Ref<Sound> sound)
{
    if (sound)
        _effectsSoundPlayer->playSound(std::move(sound));
}

// Without a sound the handler runs at once, so a missing narration does not stop the chain of
// scenes.
void RecipeRaceView::playNarrationThen(Ref<Sound> sound, Handler<> onComplete)
{
    if (sound)
        _narrationSoundPlayer->playSoundThen(std::move(sound), std::move(onComplete));
    else
        onComplete();
}

void RecipeRaceView::startLevelTransition(int levelNumber)
{
    playTitle(Names::numberWord(levelNumber));
}

// Replaces the title's handler for good: the title now stays on screen, and its end finishes the
// game instead of starting a level.
void RecipeRaceView::showEndGame()
{
    _levelTransitionAnimationCtrl->animationSequenceCompleteEvent().set(
        {this, [this] { _gameEndedAnimationEvent.invoke(); }});
    playTitle(Names::COMING_SOON_BONE);
}

// The kitchen is added first and the title over it, so the kitchen is already there when the title
// leaves.
void RecipeRaceView::playTitle(std::string_view numberAnimation)
{
    addChild(_kitchenArmature->display());
    addChild(_levelTransitionArmature->display());
    _kitchenArmature->play(Names::ANIMATION_IDLE);
    _levelTransitionArmature->child(Names::LEVELS_BONE_NUMBER)->play(numberAnimation);
    _levelTransitionAnimationCtrl->playAnimationSequence();
    playEffect(_assets->transitionLevelSound());
}

// The handler is set on each call because the tutorial's intro uses the same sequence. The closing
// event waits for the ingredients' animations, not for the narration started beside them.
void RecipeRaceView::showLevelIntro()
{
    _levelIntroAnimationsCtrl->animationSequenceCompleteEvent().set(
        {this, [this] {
             _narrationSoundPlayer->playSound(_assets->getBringChefFerbinSound());
             playIngredientsShown({this, [this] { _levelIntroCompleteEvent.invoke(); }});
         }});
    _levelIntroAnimationsCtrl->playAnimationSequence();
    _narrationSoundPlayer->playSound(_assets->getHelpFerbinSound());
}

// The same course as showLevelIntro(), with the tutorial armature changing its picture along with
// the narration. It is added last, to lie over the kitchen, and stays until
// showHelpingFigureInKitchen() removes it.
void RecipeRaceView::showTutorialLevelIntro()
{
    _levelIntroAnimationsCtrl->animationSequenceCompleteEvent().set(
        {this, [this] {
             _tutorialArmature->stop();
             _tutorialArmature->play(Names::TUTORIAL_BONE_BRING_EGG);
             playIngredientsShown({this, [this] { _levelIntroCompleteEvent.invoke(); }});
             _narrationSoundPlayer->playSound(_assets->getBringEgg());
         }});
    _levelIntroAnimationsCtrl->playAnimationSequence();
    _narrationSoundPlayer->playSound(_assets->getMakeOmlet());
    _tutorialArmature->play(Names::TUTORIAL_BONE_MAKE_OMELET);
    addChild(_tutorialArmature->display());
}

// Chains two animations: the handler runs after the ingredients have entered and one idle run has
// passed, which gives the child that time to look.
void RecipeRaceView::playIngredientsShown(Handler<> onComplete)
{
    _kitchenArmature->play(Names::ANIMATION_INGREDIENT_ENTER,
                           {this, [this, onComplete = std::move(onComplete)] {
                                _kitchenArmature->play(Names::ANIMATION_INGREDIENT_IDLE, onComplete);
                            }});
}

// Both intros end here. The figure returns to the origin because showPlayingFigure() may have left
// it at a town location, and the memorize window starts when its narration is over.
void RecipeRaceView::showHelpingFigureInKitchen()
{
    const Ref<Sprite> figure = _playingFigureArmature->display();
    figure->setPosition(0, 0);
    removeTutorial();
    addChild(figure);
    _playingFigureArmature->play(Names::ANIMATION_FIGURE_KITCHEN_PLAY);
    playEffect(_assets->kitchenPlaySound());
    playNarrationThen(_assets->getFigureWillGetItSound(_playingFigureArmature->armatureName()),
                      {this, [this] { _readyToMemorizeIngredientsEvent.invoke(); }});
}

// The figure is set to its town pose before the event, because the handler goes straight on to the
// first step and shows it there.
void RecipeRaceView::endStartLevelKitchenScene()
{
    _kitchenArmature->play(Names::ANIMATION_INGREDIENT_EXIT,
                           {this, [this] {
                                _playingFigureArmature->play(Names::PLAYING_FIGURE_ESTABLISH_IDLE);
                                _startLevelKitchenSceneCompleteEvent.invoke();
                            }});
    playEffect(_assets->ingredientsExitSound());
}

// On a retry the basket still shows the count of the last attempt, so it is set back to empty.
void RecipeRaceView::addIngredientsBasket()
{
    addChild(_townBasketArmature->display());
    _townBasketArmature->play(Names::BASKET_EMPTY);
}

// The alias is not used, as initLevel() has already fetched the figure. Index 0 puts the figure
// behind the view's other children, such as the basket.
void RecipeRaceView::showPlayingFigure(const std::string&, const std::string& location)
{
    const Ref<Sprite> figure = _playingFigureArmature->display();
    addChildAt(figure, 0);
    figure->setPosition(_boardSet->getEstablishingShootLocationPoint(location).value());
}

void RecipeRaceView::removePlayingFigure()
{
    if (_playingFigureArmature)
        removeChild(_playingFigureArmature->display());
}

void RecipeRaceView::playSpawnIngredientSound()
{
    playEffect(_assets->spawnIngredientSound());
}

// The offset is the step, from 1. A location other than the park, the shop or the town square
// throws, as it has no container.
void RecipeRaceView::scatterIngredientInTownLocation(int, int ingredientLevelOffset, const std::string& ingredientName,
                                                     const std::string& locationAlias)
{
    const Ref<SimpleArmature>& lying = ingredient(ingredientLevelOffset, ingredientName);
    // It may have been in the chef's basket before a retry.
    lying->bone(Names::KITCHEN_BONE_POOF)->setVisible(true);
    _ingredientLocationMapper.at(locationAlias)->addChild(lying->display());
}

// Empties the containers but keeps them, since they are set up once and serve all levels.
void RecipeRaceView::removeScatterIngredients()
{
    for (const auto& [location, container] : _ingredientLocationMapper)
        container->removeChildren();
}

// Hangs the ingredient on the figure and lets the animations run before the event, which is when
// the controller opens the gate again. The step and id must name an ingredient that initLevel()
// built.
void RecipeRaceView::spawnAndPickIngredient(int, const std::string&, int ingredientLevelOffset,
                                            const std::string& ingredientName)
{
    putOnBone(*_playingFigureArmature->armature(), Names::INGREDIENTS_BONE_NAME,
              ingredient(ingredientLevelOffset, ingredientName)->display());
    playEffect(_assets->getEstablishEnterSound());
    _playingFigureArmature->play(Names::ANIMATION_PICK_UP);
    _playingFigureArmature->play(Names::PLAYING_FIGURE_ESTABLISH_HOLD,
                                 {this, [this] {
                                      _playingFigureArmature->play(Names::ANIMATION_PICK_UP,
                                                                   {this, [this] { _pickedIngredientEvent.invoke(); }});
                                      playEffect(_assets->pickupSound());
                                  }});
}

// The new count is also the step and the slot: the second ingredient goes to "ingredients2" and
// the basket plays "two". The event fires after the basket has been updated, so the controller
// starts the next step or the judgement with the ingredient in place.
void RecipeRaceView::addIngredientIntoTownsBasket(int, int ingredientsInBasket, const std::string& ingredientName)
{
    const Ref<SimpleArmature>& dropped = ingredient(ingredientsInBasket, ingredientName);
    dropped->stop();
    putOnBone(*_playingFigureArmature->armature(), Names::INGREDIENTS_BONE_NAME, dropped->display());
    playEffect(_assets->insertObjectSound());
    // The handler captures its own reference to the ingredient, so the object outlives this call.
    // Until the insert animation ends the figure carries the display; then it moves to the basket.
    _playingFigureArmature->play(
        Names::PLAYING_FIGURE_ANIMATION_ADD_INGREDIENT_TO_BASKET,
        {this, [this, dropped, ingredientsInBasket] {
             putOnBone(*_townBasketArmature->armature(), slotBone(ingredientsInBasket), dropped->display());
             _townBasketArmature->play(Names::numberWord(ingredientsInBasket));
             _playingFigureArmature->play(Names::PLAYING_FIGURE_ANIMATION_UPDATE_BASKET,
                                          {this, [this] { _ingredientAddedToBasketEvent.invoke(); }});
         }});
}

// The kitchen has two baskets, one of them with hands, and both must show the same count because
// both receive the ingredients.
void RecipeRaceView::setNumberOfIngredientsInChefsBasket(int numOfIngredients)
{
    const std::string word = Names::numberWord(numOfIngredients);
    _kitchenArmature->child(Names::KITCHEN_BONE_BASKET)->play(word);
    _kitchenArmature->child(Names::KITCHEN_BONE_BASKET_WITH_HANDS)->play(word);
}

void RecipeRaceView::setNumberOfIngredientsInChefsSketchBook(int numOfIngredients)
{
    _kitchenArmature->child(Names::KITCHEN_BONE_CHEF)
        ->child(Names::INGREDIENTS_BONE_NAME)
        ->play(Names::numberWord(numOfIngredients));
}

// The fetched ingredient itself goes into the plain basket, without its poof. The basket with
// hands gets a newly built copy, as one display cannot hang in both; that copy stays until the
// next initLevel() or onDestroy().
void RecipeRaceView::addIngredientToChefsBasketInKitchen(int levelNumber, int ingredientLevelOffset,
                                                         const std::string& ingredientName)
{
    const Ref<SimpleArmature>& fetched = ingredient(ingredientLevelOffset, ingredientName);
    fetched->bone(Names::KITCHEN_BONE_POOF)->setVisible(false);
    putOnBone(*_kitchenArmature->child(Names::KITCHEN_BONE_BASKET), slotBone(ingredientLevelOffset),
              fetched->display());
    putOnBone(*_kitchenArmature->child(Names::KITCHEN_BONE_BASKET_WITH_HANDS), slotBone(ingredientLevelOffset),
              buildIngredient(levelNumber, ingredientLevelOffset, ingredientName)->display());
}

// The cooking lasts as long as its sound: presentDish() waits for the sound, not for the animation
// that runs beside it.
void RecipeRaceView::showGoodLevelEndingKitchenScene()
{
    _playingFigureArmature->display()->setPosition(0, 0);
    _playingFigureArmature->play(Names::PLAYING_FIGURE_ANIMATION_KITCHEN_WAIT);
    playEffect(_assets->goodRecipeSound());
    _kitchenArmature->play(
        Names::ANIMATION_GOOD_RECIPE,
        {this, [this] {
             _kitchenArmature->play(Names::ANIMATION_MAKING_RECIPE);
             _effectsSoundPlayer->playSoundThen(_assets->makingRecipeSound(1), {this, [this] { presentDish(); }});
         }});
}

// Two chains run side by side. The figure celebrates, walks out and is removed, while the chef
// presents the dish and closes the window; the level's end depends on the chef's chain alone.
void RecipeRaceView::presentDish()
{
    _playingFigureArmature->play(Names::PLAYING_FIGURE_ANIMATION_GOOD_RECIPE,
                                 {this, [this] {
                                      _playingFigureArmature->play(Names::PLAYING_FIGURE_ANIMATION_KITCHEN_OUT,
                                                                   {this, [this] { removePlayingFigure(); }});
                                  }});
    putOnBone(*_kitchenArmature->child(Names::KITCHEN_BONE_CHEF), Names::LEVEL_RECIPE_BONE_NAME,
              _dishArmature->display());
    _correctIngredientsLevelEndAnimationsCtrl->playAnimationSequence();
}

// The retry starts after the wrong-ingredient narration, when the ingredients enter again. In the
// tutorial a further hint is spoken during that entrance, and the sequence does not wait for it.
void RecipeRaceView::showBadLevelEndingKitchenScene(bool isTutorial)
{
    _playingFigureArmature->display()->setPosition(0, 0);
    _playingFigureArmature->play(Names::PLAYING_FIGURE_ANIMATION_KITCHEN_WAIT);
    _narrationSoundPlayer->playSoundThen(_assets->getWrongIngredientSound(),
                                         {this, [this, isTutorial] {
                                              if (isTutorial)
                                                  _narrationSoundPlayer->playSound(_assets->getFerbinNeedsAnEgg());
                                              _wrongIngredientsLevelEndAnimationsCtrl->playAnimationSequence();
                                          }});
    _kitchenArmature->play(Names::ANIMATION_WRONG_RECIPE);
    playEffect(_assets->wrongRecipeSound());
    removeScatterIngredients();
}

// Adds the tutorial again, because showHelpingFigureInKitchen() took it away and later additions
// could cover it.
void RecipeRaceView::pointAt(std::string_view animation)
{
    addChild(_tutorialArmature->display());
    _tutorialArmature->play(Names::TUTORIAL_BONE_BLACK_SHADE);
    _tutorialArmature->play(animation);
}

void RecipeRaceView::pointThePark()
{
    pointAt(Names::TUTORIAL_BONE_FIGURE_PARK);
}

void RecipeRaceView::pointTheSchool()
{
    pointAt(Names::TUTORIAL_BONE_FIGURE_SCHOOL);
}

void RecipeRaceView::playParkHintSound()
{
    _narrationSoundPlayer->playSound(_assets->getPlaceInPark());
}

void RecipeRaceView::playSchoolHintSound()
{
    _narrationSoundPlayer->playSound(_assets->getPlaceInSchool());
}

void RecipeRaceView::playWrongCharacterSelected()
{
    _narrationSoundPlayer->playSound(_assets->getTryAgainSound());
}

void RecipeRaceView::onDestroy()
{
    // What the level built goes before the asset set that built it.
    _destroyableIngredients.destroy();
    // The dish and the figure are replaced for each level and were not registered with
    // addResourceToDestroy(), so they are destroyed here by hand.
    destroyAndReset(_dishArmature);
    destroyAndReset(_playingFigureArmature);
    GameView::onDestroy();
}

} // namespace lunko::reciperace
