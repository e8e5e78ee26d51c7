/*
 * Lets each completed animation draw the next from what is left of the cycle. stop() unsubscribes
 * before it halts the armature, so that halting cannot start another.
 */
#include "library/modules/createmode/animation/AnimationsRandomizer.h"

#include "runtime/Runtime.h"
#include "runtime/core/Random.h"

namespace lunko {

void AnimationsRandomizer::setAnimations(std::vector<std::string> animations)
{
    _randomAnimations.reset();
    _animations = std::move(animations);
}

void AnimationsRandomizer::play()
{
    // A cycle with nothing left still counts as under way: its last draw is playing.
    if (_randomAnimations)
        return;
    _armature->animationCompleted.remove(this);
    _armature->animationCompleted.add({this, &AnimationsRandomizer::playNext});
    playNext();
}

void AnimationsRandomizer::stop()
{
    _armature->animationCompleted.remove(this);
    setAnimations({});
    _armature->stop();
}

void AnimationsRandomizer::playNext()
{
    if (_animations.empty())
        return;
    // A used-up cycle is refilled from the full list, so with two animations the second of one
    // cycle may also open the next.
    if (!_randomAnimations || _randomAnimations->empty())
        _randomAnimations = _animations;

    std::vector<std::string>& left = *_randomAnimations;
    const auto drawn = left.begin() + runtime().random().below(static_cast<int>(left.size()));
    _armature->play(*drawn);
    left.erase(drawn);
}

} // namespace lunko
