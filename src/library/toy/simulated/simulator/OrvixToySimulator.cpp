/*
 * Builds the panel on demand. The first button or location makes its row, passes the row's events
 * on to the panel's own and places it; later ones only join that row.
 */
#include "library/toy/simulated/simulator/OrvixToySimulator.h"

#include "library/events/RelayEvent.h"

namespace lunko {

void OrvixToySimulator::addButtonSimulatorComponent(const std::string& alias)
{
    if (!_buttons) {
        _buttons = make<ButtonContainer>();
        relayEvent(_buttons->buttonDownEvent(), this, _buttonDownEvent);
        relayEvent(_buttons->buttonUpEvent(), this, _buttonUpEvent);
        addRow(_buttons);
    }
    _buttons->addButton(alias);
}

void OrvixToySimulator::addHotspotSimulatorComponent(const std::string& alias)
{
    if (!_hotspots) {
        _hotspots = make<HotspotContainer>(_elements);
        relayEvent(_hotspots->attachEvent(), this, _elementAttachEvent);
        relayEvent(_hotspots->detachEvent(), this, _elementDetachEvent);
        addRow(_hotspots);
    }
    _hotspots->addHotspot(alias);
}

void OrvixToySimulator::addRow(const Ref<SimulatorContainer>& row)
{
    addChild(row)->setY(_nextY);
    // containerHeight() is a fixed 10, so with the spacing of 30 the rows start at 0 and 40, in
    // order of first use.
    _nextY += row->containerHeight() + CONTAINER_SPACING;
}

} // namespace lunko
