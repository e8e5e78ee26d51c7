/*
 * Runs the opening of a level as a chain in which the end of one step starts the next: the level
 * number enters, the figures to catch are shown, a narration or a pause follows, then the
 * countdown and the exit, and at last the complete event. The controllers and their callbacks are
 * wired once in the constructor and reused for later levels. What differs between levels, the
 * figures and the narration, is stored by playLevelAnimations before the chain starts.
 */
#include "edition/gamesmode/catchme/score/LevelScreen.h"

#include "edition/gamesmode/catchme/GameState.h"
#include "edition/gamesmode/catchme/LevelFactories/LevelFactory.h"
#include "edition/gamesmode/catchme/score/LevelScreenConstants.h"
#include "library/modules/gamesmode/level/NumberWords.h"
#include "library/util/Ensure.h"

namespace lunko::catchme {

namespace {

using C = LevelScreenConstants;

} // namespace

std::string LevelScreen::word(int number)
{
    Ensure::isTrue(number >= 1, "Animation number exceeds list of bone names");
    return numberWord(number);
}

LevelScreen::LevelScreen(ICatchMeAssets& assets, ISoundManager& soundManager)
    : _armature(addResourceToDestroy(assets.getPooledArmature(C::LEVEL_ARMATURE_NAME))),
      _player(soundManager.newSoundPlayer()), _levelEnterSound(assets.levelEnterSound()),
      _pause(CHALLENGE_PAUSE, 1, {this, [this] { onChallengeShown(); }})
{
    _firstLevelEnter = make<AnimationSequenceController>(
        _armature, AnimationSequence{C::ANIMATION_ENTER, C::LEVEL_ANIMATION_LEVEL_ENTER}, _player);
    _firstLevelEnter->setSoundForAnimation(assets.levelEnterSound(), C::LEVEL_ANIMATION_LEVEL_ENTER);
    _firstLevelEnter->animationSequenceCompleteEvent().set({this, [this] { playChallenge(); }});

    _challengeEnter = make<AnimationSequenceController>(
        _armature, AnimationSequence{C::LEVEL_ANIMATION_CHALLENGE_ENTER, C::LEVEL_ANIMATION_CHALLENGE_NARRATION},
        _player);
    _challengeEnter->setSoundForAnimation(assets.levelChallengeEnterSound(), C::LEVEL_ANIMATION_CHALLENGE_ENTER);
    // The last animation loops because the time it has to fill depends on the narration or the
    // pause.
    _challengeEnter->setLastAnimationAsLoop();
    _challengeEnter->animationSequenceCompleteEvent().set(
        {this, [this] {
             // Without a narration the timer holds the screen for 3000 milliseconds. Both branches
             // lead to onChallengeShown, so the countdown follows either way.
             if (!_narration)
                 _pause.restart();
             else
                 _player->playSoundThen(_narration, {this, [this] { onChallengeShown(); }});
         }});

    _challengeExit = make<AnimationSequenceController>(
        _armature, AnimationSequence{C::LEVEL_ANIMATION_COUNTDOWN, C::LEVEL_ANIMATION_CHALLENGE_EXIT}, _player);
    _challengeExit->setSoundForAnimation(assets.levelCountDownSound(), C::LEVEL_ANIMATION_COUNTDOWN);
    _challengeExit->setSoundForAnimation(assets.levelChallengeExitSound(), C::LEVEL_ANIMATION_CHALLENGE_EXIT);
    _challengeExit->animationSequenceCompleteEvent().set({this, [this] { end(); }});
}

void LevelScreen::playLevelAnimations(int levelNumber, const std::vector<std::string>& figures, Ref<Sound> narration)
{
    addChild(_armature->display());
    // The figures of the previous level are dropped first. What passes the filter also decides the
    // slot numbers in playChallenge, so sick figures and the bag leave no gaps.
    _currentFigures.clear();
    for (const std::string& figure : figures) {
        if (!GameState::isSick(figure) && figure != LevelFactory::DOCTOR_BAG)
            _currentFigures.push_back(figure);
    }
    _narration = std::move(narration);

    const std::string number = word(levelNumber);
    // Level 1 has an additional "enter" animation before the number, so it goes through the
    // sequence controller. Other levels play the number animation directly and must start its
    // sound by hand. Both routes continue in playChallenge.
    if (levelNumber == 1) {
        _firstLevelEnter->playAnimationSequence();
    } else {
        _armature->stop();
        _player->playSound(_levelEnterSound);
        _armature->play(C::LEVEL_ANIMATION_LEVEL_ENTER, {this, [this] { playChallenge(); }});
    }
    _armature->child(C::LEVEL_BONE_LEVEL)->play(number);
}

void LevelScreen::playChallenge()
{
    _challengeEnter->playAnimationSequence();
    const Ref<Armature> slots = _armature->child(C::LEVEL_BONE_FIGURES);
    // The slots are named by number words from "one", hence the + 1 on the index. With a single
    // figure, the slot "one" shows it, and then the slots armature itself plays "one" as the
    // layout for that count. As word refuses numbers below 1, a level needs at least one figure
    // that is neither sick nor the bag.
    for (std::size_t slot = 0; slot < _currentFigures.size(); ++slot)
        slots->child(word(static_cast<int>(slot) + 1))->play(_currentFigures[slot]);
    slots->play(word(static_cast<int>(_currentFigures.size())));
}

void LevelScreen::onChallengeShown()
{
    _challengeExit->playAnimationSequence();
}

// Goes from the entering animation straight to end, with no challenge or countdown, so the
// listener gets the same complete event as after a level's opening.
void LevelScreen::playComingSoonAnimation()
{
    addChild(_armature->display());
    _armature->stop();
    _player->playSound(_levelEnterSound);
    _armature->play(C::LEVEL_ANIMATION_LEVEL_ENTER, {this, [this] { end(); }});
    _armature->child(C::LEVEL_BONE_LEVEL)->play(C::LEVEL_ANIMATION_COMING_SOON);
}

void LevelScreen::end()
{
    // Taken off before the event, so that a listener may show the next screen, or this one again,
    // at once.
    removeChild(_armature->display());
    _completeEvent.invoke();
}

void LevelScreen::onDestroy()
{
    // The armature is not destroyed here, because the constructor registered it with
    // addResourceToDestroy. The pause is reset since its callback would play _challengeExit, which
    // has been destroyed by then.
    _firstLevelEnter->destroy();
    _challengeEnter->destroy();
    _challengeExit->destroy();
    _pause.reset();
    _player->stop();
    View::onDestroy();
}

} // namespace lunko::catchme
