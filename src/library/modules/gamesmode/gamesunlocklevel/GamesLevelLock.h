#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/SimpleArmature.h"
#include "runtime/text/TextField.h"

namespace lunko {

/// One tab of the level menu: open, locked or hidden. It is labelled anew for each page.
class GamesLevelLock final : public virtual Object {
public:
    static constexpr int HIDDEN = -1;

    /// The event is the menu's. It carries the level's number, once the press has been shown.
    GamesLevelLock(Ref<Bone> levelLockBone, SingleEvent<int>& levelLockClickedEvent);

    /// What it showed before leaves first.
    void update(int levelIndex, bool isLocked);
    /// Cuts short whatever it is playing.
    void playExit(Handler<> onComplete = {});
    /// It has taken a touch, which it does only while it is open and at rest.
    SingleEvent<>& pressedEvent() { return _pressedEvent; }

private:
    enum class Phase { Unused, Entering, Resting, Pressed, Leaving };

    void onDestroy() override;
    Ref<AnimationSequenceController> makeEnterSequence(AnimationSequence sequence);
    Ref<TextField> addNumberLabel(const std::string& boneName, Color color);
    void show();
    void onTouch(const TouchEvent& touch);

    Ref<Bone> _levelLockBone;
    Ref<SimpleArmature> _levelLockArmature;
    Ref<AnimationSequenceController> _openEnterAnimationSequence;
    Ref<AnimationSequenceController> _lockedEnterAnimationSequence;
    Ref<AnimationSequenceController> _clickedAnimationSequence;
    Ref<TextField> _openNumberTextField;
    Ref<TextField> _lockedNumberTextField;
    SingleEvent<> _pressedEvent;
    int _levelIndex = 0;
    bool _isLocked = false;
    Phase _phase = Phase::Unused;
};

} // namespace lunko
