#pragma once

#include "library/animations/AnimationController.h"
#include "library/events/SingleEvent.h"

#include <string>
#include <vector>

namespace lunko {

/// The names of animations, to be played in turn.
using AnimationSequence = std::vector<std::string>;

/// Plays animations one after another. When something else plays on the armature, it stays where it was, silently.
class AnimationSequenceController final : public virtual Object {
public:
    /// Throws for an empty sequence.
    AnimationSequenceController(Ref<IArmature> armature, AnimationSequence sequence,
                                Ref<ISoundPlayer> soundPlayer = nullptr,
                                Ref<LocalizedTextField> localizedTextField = nullptr);

    void setSoundForAnimation(Ref<Sound> sound, const std::string& animationName);
    void setTextForAnimation(const std::optional<std::string>& text, const std::string& animationName);
    void setAnimationSequence(AnimationSequence sequence) { _sequence = std::move(sequence); }
    /// The last of two or more animations then loops, and the sequence is complete as that begins.
    void setLastAnimationAsLoop() { _isLastInLoop = true; }

    /// From the first name, at any time.
    void playAnimationSequence();
    void stop();

    SingleEvent<>& animationSequenceCompleteEvent() { return _completeEvent; }
    /// For each completed animation but the last, with its name.
    SingleEvent<const std::string&>& animationStepCompleteEvent() { return _stepCompleteEvent; }
    /// For `stop`, not for `destroy`.
    SingleEvent<>& animationSequenceStoppedEvent() { return _stoppedEvent; }

private:
    void onDestroy() override { _controller->destroy(); }
    void playCurrent();
    void onAnimationComplete(const std::string& completedName);

    Ref<AnimationController> _controller;
    AnimationSequence _sequence;
    std::size_t _currentIndex = 0;
    unsigned _run = 0; ///< Goes up with each start and stop.
    bool _isLastInLoop = false;
    SingleEvent<> _completeEvent;
    SingleEvent<const std::string&> _stepCompleteEvent;
    SingleEvent<> _stoppedEvent;
};

} // namespace lunko
