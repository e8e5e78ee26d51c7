#pragma once

#include "runtime/core/Handler.h"
#include "runtime/core/Object.h"
#include "runtime/core/Units.h"
#include "runtime/display/Geometry.h"

#include <optional>
#include <vector>

namespace lunko {

class DisplayObject;

/// Where a tween leads. What is left out is left alone.
struct TweenGoal {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> scale;
};

/// A handle on a linear change of a display object, from where it is now. The change runs with or without the handle,
/// and ends where it is when its owner is destroyed.
class Tween {
public:
    /// Stands for no tween.
    Tween() = default;

    static Tween start(const Owner* owner, const Ref<DisplayObject>& target, Seconds duration, const TweenGoal& goal,
                       Handler<> onComplete = {});

    /// Leaves the object where it is; the completion never comes.
    void cancel();
    bool isRunning() const;
    Seconds elapsed() const;

private:
    friend class Tweens;
    struct State;

    std::shared_ptr<State> _state;
};

/// The running tweens. One started during a frame first moves in the next.
class Tweens {
public:
    void advance(Seconds elapsed);

private:
    friend class Tween;

    std::vector<Tween> _running;
};

} // namespace lunko
