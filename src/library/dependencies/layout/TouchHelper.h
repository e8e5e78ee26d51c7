/*
 * Tests a touch event for both its phase and its target.
 */
#pragma once

#include "runtime/display/Touch.h"

namespace lunko {

class TouchHelper {
public:
    // A touch that began on the target but is released elsewhere gives false.
    static bool isTouchEnded(const TouchEvent& event, const DisplayObject& target)
    {
        return event.phase == TouchPhase::Ended && event.isOn(target);
    }

    static bool isTouchBegin(const TouchEvent& event, const DisplayObject& target)
    {
        return event.phase == TouchPhase::Began && event.isOn(target);
    }
};

} // namespace lunko
