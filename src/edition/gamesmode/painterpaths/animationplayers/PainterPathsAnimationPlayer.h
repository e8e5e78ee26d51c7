#pragma once

#include "library/animations/AnimationController.h"
#include "library/dependencies/armatures/PooledArmature.h"
#include "library/events/SingleEvent.h"

namespace lunko::painterpaths {

/// Plays one visual state of a figure or a path.
class IPainterPathsAnimationPlayer : public virtual Object {
public:
    virtual void play() = 0;
    virtual void playWithSound(Ref<Sound> sound) = 0;
    virtual void stop() = 0;
    virtual SingleEvent<>& animationEndedEvent() = 0;
};

/// A subclass overrides one of the two ways to play; the other throws. Destroying a player stops nothing, since its
/// sound player may have gone on to another sound.
class PainterPathsAnimationPlayer : public IPainterPathsAnimationPlayer {
public:
    explicit PainterPathsAnimationPlayer(Ref<PooledArmature> armature, Ref<ISoundPlayer> soundPlayer = nullptr);

    void play() override;
    void playWithSound(Ref<Sound> sound) override;
    void stop() override { _animationController->stop(); }
    SingleEvent<>& animationEndedEvent() override { return _animationEndedEvent; }

protected:
    const Ref<PooledArmature>& pooledArmature() const { return _armature; }
    AnimationController& animationController() const { return *_animationController; }

private:
    Ref<PooledArmature> _armature;
    Ref<AnimationController> _animationController;
    SingleEvent<> _animationEndedEvent;
};

} // namespace lunko::painterpaths
