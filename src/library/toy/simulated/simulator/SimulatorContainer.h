#pragma once

#include "library/toy/simulated/simulator/HotspotComponent.h"

namespace lunko {

/// A row of the simulator, filled from left to right.
class SimulatorContainer : public Sprite {
public:
    /// What the row counts for when the next is placed, whatever it holds.
    double containerHeight() const { return 10; }

protected:
    void addComponent(const Ref<DisplayObject>& component);

private:
    double _nextX = 0;
};

class ButtonContainer final : public SimulatorContainer {
public:
    void addButton(const std::string& alias);

    SingleEvent<>& buttonDownEvent() { return _buttonDownEvent; }
    SingleEvent<>& buttonUpEvent() { return _buttonUpEvent; }

private:
    SingleEvent<> _buttonDownEvent;
    SingleEvent<> _buttonUpEvent;
};

class HotspotContainer final : public SimulatorContainer {
public:
    explicit HotspotContainer(std::vector<std::string> elements) : _elements(std::move(elements)) {}

    void addHotspot(const std::string& alias);

    SimulatorElementEvent& attachEvent() { return _attachEvent; }
    SimulatorElementEvent& detachEvent() { return _detachEvent; }

private:
    std::vector<std::string> _elements;
    SimulatorElementEvent _attachEvent;
    SimulatorElementEvent _detachEvent;
};

} // namespace lunko
