#pragma once

#include "library/toy/simulated/simulator/OrvixToySimulator.h"

namespace lunko {

/// A board played with the mouse: one button, and a box for each location with a menu of the figures.
class OnScreenSimulatedToy : public virtual Object {
public:
    static constexpr char DEFAULT_ALIAS_BUTTON[] = "Button";

    OnScreenSimulatedToy(const std::vector<std::string>& locations, const std::vector<std::string>& figures);

    SingleEvent<>& buttonDownEvent() { return _simulator->buttonDownEvent(); }
    SingleEvent<>& buttonUpEvent() { return _simulator->buttonUpEvent(); }
    SimulatorElementEvent& elementAttachEvent() { return _simulator->elementAttachEvent(); }
    SimulatorElementEvent& elementDetachEvent() { return _simulator->elementDetachEvent(); }

    const Ref<OrvixToySimulator>& getSimulator() const { return _simulator; }

private:
    Ref<OrvixToySimulator> _simulator = make<OrvixToySimulator>();
};

} // namespace lunko
