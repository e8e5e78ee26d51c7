/*
 * Builds a picture with a text on it and raises a click when a touch ends within its bounds.
 */
#include "library/toy/simulated/simulator/ConnectionToggle.h"

#include "library/toy/simulated/simulator/SimulatorLook.h"

namespace lunko {
namespace {

constexpr Rect TEXT_AREA{0, 0, 40, 10};
constexpr double TEXT_SIZE = 5;

} // namespace

void ConnectionToggle::onCreate()
{
    addChild(make<Image>(simulator_look::drawing("toggle")));
    addChild(simulator_look::label(TEXT_AREA, "DISCONNECT", TEXT_SIZE, simulator_look::LIGHT_INK));
    setUsesHandCursor(true);
    touched.add({this, &ConnectionToggle::onTouch});
}

void ConnectionToggle::onTouch(const TouchEvent& touch)
{
    // A press that is dragged off before it ends raises nothing.
    if (touch.phase == TouchPhase::Ended && stageBounds().contains(touch.position))
        _clickEvent.invoke();
}

} // namespace lunko
