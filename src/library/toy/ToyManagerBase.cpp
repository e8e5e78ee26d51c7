/*
 * Takes raw board reports through an input gate and turns them into typed events for the
 * listeners. A button report is dispatched at once. A placement goes by alias into the merge
 * logic, whose three slots lead back here through the handlers set in the constructor, and is
 * dispatched with the objects looked up. The gate is checked on the way into the merge, not on the
 * way out, so a detach held there still goes out if the gate closes meanwhile.
 */
#include "library/toy/ToyManagerBase.h"

namespace lunko {
namespace {

constexpr EventType<LocationUpdateEvent> ATTACH{LocationUpdateEvent::ATTACH};
constexpr EventType<LocationUpdateEvent> DETACH{LocationUpdateEvent::DETACH};
constexpr EventType<LocationUpdateEvent> DETACH_ATTACH{LocationUpdateEvent::DETACH_ATTACH};
constexpr EventType<ToyButtonEvent> UP{ToyButtonEvent::UP};
constexpr EventType<ToyButtonEvent> DOWN{ToyButtonEvent::DOWN};

} // namespace

ToyManagerBase::ToyManagerBase(Ref<IDetachAttachLogic> detachAttachLogic, LoggerProxy log)
    : _log(log), _detachAttachLogic(std::move(detachAttachLogic))
{
    relay(_detachAttachLogic->attachEvent(), ATTACH,
          "Toy Manager: dispatching ATTACH event of element {0} to hotspot {1}");
    relay(_detachAttachLogic->detachEvent(), DETACH,
          "Toy Manager: dispatching DETACH event of element {0} from hotspot {1}");
    relay(_detachAttachLogic->detachAttachEvent(), DETACH_ATTACH,
          "Toy Manager: dispatching DETACH-ATTACH event of element {0} to hotspot {1}");
}

void ToyManagerBase::addHotspotUpdateEventListener(LocationListener attachListener, LocationListener detachListener,
                                                   LocationListener detachAttachListener)
{
    addEventListener(ATTACH, std::move(attachListener));
    addEventListener(DETACH, std::move(detachListener));
    // Without this listener the owner hears nothing of a merged pair, neither its detach nor its
    // attach.
    if (detachAttachListener)
        addEventListener(DETACH_ATTACH, std::move(detachAttachListener));
}

void ToyManagerBase::removeHotspotUpdateEventListener(const Owner* owner)
{
    for (const auto type : {ATTACH, DETACH, DETACH_ATTACH})
        removeEventListener(type, owner);
}

void ToyManagerBase::addButtonEventListener(ButtonListener buttonUpListener, ButtonListener buttonDownListener)
{
    addEventListener(UP, std::move(buttonUpListener));
    addEventListener(DOWN, std::move(buttonDownListener));
}

void ToyManagerBase::removeButtonEventListener(const Owner* owner)
{
    for (const auto type : {UP, DOWN})
        removeEventListener(type, owner);
}

void ToyManagerBase::reportButton(std::string_view type)
{
    if (isBoardButtonInputEnabled())
        dispatchEvent(ToyButtonEvent{type});
}

void ToyManagerBase::reportAttach(const std::string& figure, const std::string& location)
{
    if (isAttachDetachInputEnabled())
        _detachAttachLogic->handleAttachLogic(figure, location);
}

void ToyManagerBase::reportDetach(const std::string& figure, const std::string& location)
{
    if (isAttachDetachInputEnabled())
        _detachAttachLogic->handleDetachLogic(figure, location);
}

// Stores a handler and looks nothing up yet, so the constructor can call it: the virtual lookups
// by alias run when an event arrives, on the finished subclass. The handler keeps both string
// views, so their text must outlive it, as the constants and literals passed here do.
void ToyManagerBase::relay(IDetachAttachLogic::PlacementEvent& slot, std::string_view type, std::string_view logMessage)
{
    const auto raise = [this, type, logMessage](const std::string& figure, const std::string& location) {
        const LocationUpdateEvent event{type, locationWithAlias(location), figureWithAlias(figure)};
        // A lookup may give no object; the event then ends here, so listeners get both references
        // filled.
        if (!event.location || !event.figure) {
            _log.warning("Toy Manager: dropping {0} event of element {1} at hotspot {2}: unknown alias", type, figure,
                         location);
            return;
        }
        _log.debug(logMessage, figure, location);
        dispatchEvent(event);
    };
    slot.set({this, raise});
}

} // namespace lunko
