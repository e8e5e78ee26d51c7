#pragma once

#include "runtime/display/Geometry.h"

#include <span>

namespace lunko {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One step of one finger, or of the mouse with its button down. It reaches the object on which the touch began, then
/// each object around that one, wherever the finger is by now.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Point position;                       ///< In pixels of the stage.
    std::span<DisplayObject* const> path; ///< The touched object first, its layer last.
    bool isPropagationStopped = false;

    /// Whether the touch began on the object or on something inside it.
    bool isOn(const DisplayObject& object) const;
    void stopPropagation() { isPropagationStopped = true; }
};

} // namespace lunko
