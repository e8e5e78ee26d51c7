/*
 * Moves properties of display objects from their values at the start to a goal over time. A Tween
 * is a handle to shared state: start gives one copy to the caller and one to the running list,
 * which advance steps once a frame. A tween ends when its time is up, when it is cancelled, or
 * when its owner or target is gone; only the first calls onComplete.
 */
#include "runtime/display/Tween.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace lunko {

struct Tween::State {
    Lifetime owner;
    std::weak_ptr<DisplayObject> target;
    Seconds duration = 0;
    TweenGoal from;
    TweenGoal to;
    Handler<> onComplete;
    Seconds elapsed = 0;
    bool isOver = false;

    void apply(DisplayObject& object) const
    {
        // A duration of 0 goes straight to the goal and avoids dividing by it. From 10 to 50, 0.5
        // s into 2 s is 0.25 of the way, which gives 20.
        const double progress = duration > 0 ? elapsed / duration : 1;
        if (to.x)
            object.setX(std::lerp(*from.x, *to.x, progress));
        if (to.y)
            object.setY(std::lerp(*from.y, *to.y, progress));
        if (to.alpha)
            object.setAlpha(std::lerp(*from.alpha, *to.alpha, progress));
        if (to.scale)
            object.setScale(std::lerp(*from.scale, *to.scale, progress));
    }
};

Tween Tween::start(const Owner* owner, const Ref<DisplayObject>& target, Seconds duration, const TweenGoal& goal,
                   Handler<> onComplete)
{
    if (!target)
        throw Error("There is no display object to tween");
    const TweenGoal from{target->x(), target->y(), target->alpha(), target->scaleX()};
    Tween tween;
    tween._state = std::make_shared<State>(
        State{owner->lifetime(), target, std::max(duration, 0.0), from, goal, std::move(onComplete)});
    runtime().tweens()._running.push_back(tween);
    return tween;
}

void Tween::cancel()
{
    // Only marks the shared state; the entry leaves the running list at the next advance.
    if (_state)
        _state->isOver = true;
}

bool Tween::isRunning() const
{
    return _state && !_state->isOver && _state->owner.isAlive() && !_state->target.expired();
}

Seconds Tween::elapsed() const
{
    return _state ? _state->elapsed : 0;
}

void Tweens::advance(Seconds elapsed)
{
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since a completion may start another, which waits a frame.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        if (!_running[i].isRunning())
            continue;
        // The state lives on the heap, so this reference holds even if a completion adds a tween
        // and the vector moves its elements.
        Tween::State& state = *_running[i]._state;
        // Capped at the duration, so a long frame lands exactly on the goal.
        state.elapsed = std::min(state.elapsed + elapsed, state.duration);
        // The lock succeeds because isRunning has just seen the target alive, and it holds the
        // target until apply returns.
        state.apply(*state.target.lock());
        if (state.elapsed >= state.duration) {
            // Set first, so the completion handler already finds the tween over.
            state.isOver = true;
            runtime().loop().dispatch(std::exchange(state.onComplete, nullptr));
        }
    }
    // Swept after the loop, so that the indexes above stay true.
    std::erase_if(_running, [](const Tween& tween) { return !tween.isRunning(); });
}

} // namespace lunko
