/*
 * Fills rows with components and passes each component's events on to the row's own, so that a
 * listener needs only the row.
 */
#include "library/toy/simulated/simulator/SimulatorContainer.h"

#include "library/events/RelayEvent.h"

namespace lunko {

void SimulatorContainer::addComponent(const Ref<DisplayObject>& component)
{
    addChild(component)->setX(_nextX);
    // The width is read once, on adding; a component that grows later does not push its neighbours
    // along.
    _nextX += component->width();
}

void ButtonContainer::addButton(const std::string& alias)
{
    const auto button = make<ButtonComponent>(alias);
    relayEvent(button->buttonDownEvent(), this, _buttonDownEvent);
    relayEvent(button->buttonUpEvent(), this, _buttonUpEvent);
    addComponent(button);
}

void HotspotContainer::addHotspot(const std::string& alias)
{
    const auto hotspot = make<HotspotComponent>(alias, _elements);
    relayEvent(hotspot->attachEvent(), this, _attachEvent);
    relayEvent(hotspot->detachEvent(), this, _detachEvent);
    addComponent(hotspot);
}

} // namespace lunko
