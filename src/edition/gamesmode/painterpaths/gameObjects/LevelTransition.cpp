/*
 * Plays the card between levels as one animation sequence, with a figure icon on each side and a
 * child armature for the number or the closing message. The constructor collects an icon for each
 * alias of the board set and ties the end of the sequence to the completed event. Both kinds of
 * play share playCard(); the end-game one first ties the end to its own event.
 */
#include "edition/gamesmode/painterpaths/gameObjects/LevelTransition.h"

#include "library/modules/gamesmode/level/NumberWords.h"
#include "library/util/ArrayShuffler.h"
#include "library/util/Ensure.h"

namespace lunko::painterpaths {

namespace {

constexpr char LEVEL_TRANSITION_ARMATURE_NAME[] = "levels";
// The figure's alias replaces {0}, so an alias "cat" would lead to the bone "cat_anim".
constexpr char FIGURE_BONE_TEMPLATE[] = "{0}_anim";
constexpr char FIGURES_LEFT_BONE_NAME[] = "figures_left";
constexpr char FIGURES_RIGHT_BONE_NAME[] = "figures_right";
constexpr char LEVEL_BONE_NAME[] = "level";
constexpr int LAST_LEVEL_NUMBER = 25;

} // namespace

LevelTransition::LevelTransition(IPainterPathsAssets& assets, const IBoardSet& boardSet)
    : _armature(assets.getPooledArmature(LEVEL_TRANSITION_ARMATURE_NAME)),
      _figuresArmature(assets.getPooledArmature("figures")),
      _animationSequenceController(
          make<AnimationSequenceController>(_armature, AnimationSequence{"zero", "enter", "enter_level", "exit"}))
{
    for (const std::string& alias : boardSet.figuresAliases())
        _icons.push_back(_figuresArmature->bone(substitute(FIGURE_BONE_TEMPLATE, alias))->display());
    raiseWhenPlayed(_levelTransitionCompletedEvent);
}

void LevelTransition::addLevelTransitionToView(IPainterPathsView& view)
{
    view.addChildToLevelTransitionContainer(_armature->display());
}

void LevelTransition::removeLevelTransitionFromView(IPainterPathsView& view)
{
    view.removeChildFromLevelTransitionContainer(_armature->display());
}

void LevelTransition::playLevelTransitionAnimations(int levelNumber)
{
    playCard();
    // The limit itself is allowed: 25 passes, 26 throws.
    Ensure::isTrue(levelNumber <= LAST_LEVEL_NUMBER, "Animation number exceeds list of bone names");
    _armature->child(LEVEL_BONE_NAME)->play(numberWord(levelNumber));
}

void LevelTransition::playEndGameAnimation()
{
    // Set before the sequence starts, so that this very run reports to the end-game event.
    raiseWhenPlayed(_endGameAnimationCompleteEvent);
    playCard();
    _armature->child(LEVEL_BONE_NAME)->play(COMING_SOON_ANIMATION);
}

void LevelTransition::playCard()
{
    // Taking both ends of a shuffled list gives two different entries when it holds at least two;
    // with one, both bones get the same icon. It must not be empty, since front() and back() need
    // an element.
    _icons = ArrayShuffler::shuffleArray(_icons);
    _armature->bone(FIGURES_LEFT_BONE_NAME)->setDisplay(_icons.front());
    _armature->bone(FIGURES_RIGHT_BONE_NAME)->setDisplay(_icons.back());
    _animationSequenceController->playAnimationSequence();
}

void LevelTransition::raiseWhenPlayed(SingleEvent<>& event)
{
    // The event is captured by reference and must outlive the handler; both callers pass a member
    // of this object.
    _animationSequenceController->animationSequenceCompleteEvent().set({this, [&event] { event.invoke(); }});
}

void LevelTransition::onDestroy()
{
    _animationSequenceController->destroy();
    _armature->destroy();
    _figuresArmature->destroy();
}

} // namespace lunko::painterpaths
