/*
 * Runs one tab of the menu through its phases. update() stores a level and shows it, the enter
 * sequence brings the tab to rest, a touch at rest plays the press and then reports the level, and
 * playExit() takes the tab away. The phase decides what each call may do, so a tab that is on show
 * plays its exit before the new number appears.
 */
#include "library/modules/gamesmode/gamesunlocklevel/GamesLevelLock.h"

#include "library/dependencies/layout/TouchHelper.h"
#include "library/util/Text.h"

namespace lunko {
namespace {

constexpr const char* OPEN_LEVEL_ANIMATION_IN = "open_level_in";
constexpr const char* OPEN_LEVEL_ANIMATION_IDLE = "open_level_idle";
constexpr const char* OPEN_LEVEL_ANIMATION_OUT = "open_level_out";
constexpr const char* OPEN_LEVEL_ANIMATION_DOWN = "open_level_down";
constexpr const char* LOCKED_LEVEL_ANIMATION_IN = "locked_level_in";
constexpr const char* LOCKED_LEVEL_ANIMATION_IDLE = "locked_level_idle";
constexpr const char* LOCKED_LEVEL_ANIMATION_OUT = "locked_level_out";
constexpr const char* NUMBER_BONE_NAME = "level_number";

constexpr double LABEL_SIDE = 150;
constexpr Color DARK_GREY = 0x555555;

} // namespace

// The sequences and labels use the armature while the members are being initialised, so the
// armature's field must stay declared before theirs.
GamesLevelLock::GamesLevelLock(Ref<Bone> levelLockBone, SingleEvent<int>& levelLockClickedEvent)
    : _levelLockBone(std::move(levelLockBone)),
      _levelLockArmature(make<SimpleArmature>(_levelLockBone->childArmature())),
      _openEnterAnimationSequence(makeEnterSequence({OPEN_LEVEL_ANIMATION_IN, OPEN_LEVEL_ANIMATION_IDLE})),
      _lockedEnterAnimationSequence(makeEnterSequence({LOCKED_LEVEL_ANIMATION_IN, LOCKED_LEVEL_ANIMATION_IDLE})),
      _clickedAnimationSequence(
          make<AnimationSequenceController>(_levelLockArmature, AnimationSequence(2, OPEN_LEVEL_ANIMATION_DOWN))),
      _openNumberTextField(addNumberLabel(NUMBER_BONE_NAME, WHITE)),
      _lockedNumberTextField(addNumberLabel(NUMBER_BONE_NAME + std::string("_locked"), DARK_GREY))
{
    // The number is read when the press animation ends, so one handler serves every page. The
    // menu's event is captured by reference and must outlive the tab.
    _clickedAnimationSequence->animationSequenceCompleteEvent().set(
        {this, [this, &levelLockClickedEvent] { levelLockClickedEvent.invoke(_levelIndex); }});
    _levelLockArmature->armature()->touched.add({this, &GamesLevelLock::onTouch});
}

Ref<AnimationSequenceController> GamesLevelLock::makeEnterSequence(AnimationSequence sequence)
{
    const auto controller = make<AnimationSequenceController>(_levelLockArmature, std::move(sequence));
    controller->setLastAnimationAsLoop();
    controller->animationSequenceCompleteEvent().set({this, [this] { _phase = Phase::Resting; }});
    return controller;
}

Ref<TextField> GamesLevelLock::addNumberLabel(const std::string& boneName, Color color)
{
    const TextFormat format{.font = "Verdana", .size = 80, .color = color, .align = TextAlign::Center, .isBold = true};
    const auto label = make<TextField>(LABEL_SIDE, LABEL_SIDE, "0", format, TextField::VerticalAlign::Center);
    _levelLockArmature->bone(boneName)->setDisplay(label);
    return label;
}

void GamesLevelLock::update(int levelIndex, bool isLocked)
{
    // The exit starts before the new values are stored, because playExit() picks its animation by
    // the old _isLocked. A tab that shows open level 3 and is to show locked level 18 plays
    // "open_level_out", and show() then reads 18.
    if (_phase != Phase::Unused && _phase != Phase::Leaving)
        playExit({this, &GamesLevelLock::show});
    _levelIndex = levelIndex;
    _isLocked = isLocked;
    // A tab that is already leaving starts no second exit: if an earlier update() began it, the
    // pending show() reads the values stored last.
    if (_phase == Phase::Unused)
        show();
}

void GamesLevelLock::playExit(Handler<> onComplete)
{
    // Set first, so that touches are refused from here on and a further update() only stores its
    // values.
    _phase = Phase::Leaving;
    _levelLockArmature->stop();
    _levelLockArmature->play(_isLocked ? LOCKED_LEVEL_ANIMATION_OUT : OPEN_LEVEL_ANIMATION_OUT, std::move(onComplete));
}

void GamesLevelLock::show()
{
    _phase = Phase::Entering;
    // A hidden tab still runs its enter sequence, so it passes through the same phases as the
    // others and can leave at the next page turn.
    _levelLockBone->setVisible(_levelIndex != HIDDEN);
    _levelLockArmature->armature()->setUsesHandCursor(!_isLocked);
    _openNumberTextField->setText(toText(_levelIndex));
    _lockedNumberTextField->setText(toText(_levelIndex));
    (_isLocked ? _lockedEnterAnimationSequence : _openEnterAnimationSequence)->playAnimationSequence();
}

void GamesLevelLock::onTouch(const TouchEvent& touch)
{
    if (_isLocked || _phase != Phase::Resting || !TouchHelper::isTouchBegin(touch, *_levelLockArmature->armature()))
        return;
    // Leaving Resting at once keeps a second touch from reporting the level twice.
    _phase = Phase::Pressed;
    _clickedAnimationSequence->playAnimationSequence();
    _pressedEvent.invoke();
}

void GamesLevelLock::onDestroy()
{
    // The sequences go before the armature that they drive.
    _openEnterAnimationSequence->destroy();
    _lockedEnterAnimationSequence->destroy();
    _clickedAnimationSequence->destroy();
    _levelLockArmature->destroy();
}

} // namespace lunko
