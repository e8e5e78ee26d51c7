#pragma once

#include "library/toy/simulated/simulator/SimulatorContainer.h"

namespace lunko {

/// The simulator's panel: a row of buttons and a row of locations, each made with its first component.
class OrvixToySimulator final : public Sprite {
public:
    static constexpr double CONTAINER_SPACING = 30;

    /// The figures' aliases. Set them before the first location is added.
    void setElements(std::vector<std::string> elements) { _elements = std::move(elements); }

    void addButtonSimulatorComponent(const std::string& alias);
    void addHotspotSimulatorComponent(const std::string& alias);

    SingleEvent<>& buttonDownEvent() { return _buttonDownEvent; }
    SingleEvent<>& buttonUpEvent() { return _buttonUpEvent; }
    SimulatorElementEvent& elementAttachEvent() { return _elementAttachEvent; }
    SimulatorElementEvent& elementDetachEvent() { return _elementDetachEvent; }

private:
    void addRow(const Ref<SimulatorContainer>& row);

    double _nextY = 0;
    std::vector<std::string> _elements;
    Ref<ButtonContainer> _buttons;
    Ref<HotspotContainer> _hotspots;
    SingleEvent<> _buttonDownEvent;
    SingleEvent<> _buttonUpEvent;
    SimulatorElementEvent _elementAttachEvent;
    SimulatorElementEvent _elementDetachEvent;
};

} // namespace lunko
