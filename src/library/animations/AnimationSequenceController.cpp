/*
 * Walks through a list of names by letting each completion start the next `play` on an inner
 * controller. `_currentIndex` points at the name after the one playing, and `_run` tells a
 * completion step whether a listener has restarted or stopped the sequence meanwhile.
 */
#include "library/animations/AnimationSequenceController.h"

#include "library/util/Ensure.h"

namespace lunko {

AnimationSequenceController::AnimationSequenceController(Ref<IArmature> armature, AnimationSequence sequence,
                                                         Ref<ISoundPlayer> soundPlayer,
                                                         Ref<LocalizedTextField> localizedTextField)
    : _controller(
          make<AnimationController>(std::move(armature), std::move(soundPlayer), std::move(localizedTextField))),
      _sequence(std::move(sequence))
{
    Ensure::arrayIsNotEmpty(_sequence);
}

void AnimationSequenceController::setSoundForAnimation(Ref<Sound> sound, const std::string& animationName)
{
    _controller->setSoundForAnimation(std::move(sound), animationName);
}

void AnimationSequenceController::setTextForAnimation(const std::optional<std::string>& text,
                                                      const std::string& animationName)
{
    _controller->setTextForAnimation(text, animationName);
}

void AnimationSequenceController::playAnimationSequence()
{
    ++_run;
    _currentIndex = 0;
    playCurrent();
}

void AnimationSequenceController::stop()
{
    ++_run;
    _controller->stop();
    _stoppedEvent.invoke();
}

void AnimationSequenceController::playCurrent()
{
    // The name is copied because the handler needs it later, when `setAnimationSequence` may have
    // replaced the list.
    const std::string name = _sequence.at(_currentIndex++);
    _controller->play(name, {this, [this, name] { onAnimationComplete(name); }});
}

void AnimationSequenceController::onAnimationComplete(const std::string& completedName)
{
    if (_currentIndex >= _sequence.size())
        return _completeEvent.invoke();

    // A listener may destroy this object, stop it or start it again; going on then would play a
    // step of the abandoned run.
    const unsigned run = _run;
    _stepCompleteEvent.invoke(completedName);
    if (isDestroyed() || _run != run)
        return;

    // With three names, the index is 2 after the second completes, and 2 + 1 == 3 starts the third
    // as a loop. A single name has already returned above, so it does not loop.
    if (_isLastInLoop && _currentIndex + 1 == _sequence.size()) {
        _controller->playInLoop(_sequence.back());
        _completeEvent.invoke();
    } else {
        playCurrent();
    }
}

} // namespace lunko
