/*
 * Turns the events of a Bluetooth toy into the connection, button and figure reports of the toy
 * manager. connect() asks the scanner for a toy; the scanner's connected event brings it, and the
 * handlers are then registered on its button and hotspot controllers. Input that comes while the
 * app is deactivated is dropped, whereas a change of connection is remembered and reported on
 * activation.
 */
#include "library/toy/BLEToyManager.h"

#include "platform/toyscanner/OrvixBLEToyScanner.h"
#include "runtime/Runtime.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<BLEToyManager>();

// Uses find because operator[] would insert an entry for an unknown alias; such an alias gives
// null. The map's find must accept a string_view.
template <class Map>
typename Map::mapped_type findOrNone(const Map& objects, std::string_view alias)
{
    const auto found = objects.find(alias);
    return found == objects.end() ? nullptr : found->second;
}

} // namespace

BLEToyManager::BLEToyManager(const Ref<IBoardSet>& boardSet, Ref<IDetachAttachLogic> detachAttachLogic,
                             const Ref<IBLEToyManagerSettings>& configurationSettings)
    : ToyManagerBase(std::move(detachAttachLogic), LOGGER), _toyConfiguration(configurationSettings->toyConfiguration())
{
    OrvixBLEToyScanner::bleToyScanner().addEventListener(OrvixToyConnectionEvent::CONNECTED,
                                                         {this, &BLEToyManager::onToyConnected});
    runtime().deactivated.add({this, [this] { _isAppDeactivated = true; }});
    runtime().activated.add({this, &BLEToyManager::onActivated});

    for (const std::string& alias : boardSet->locationsAliases())
        _locations[alias] = make<ToyLocation>(alias);
    // Both kinds of figure share one map, so an alias in both lists keeps the object made last,
    // for the visiting figure.
    for (const auto& aliases : {boardSet->figuresAliases(), boardSet->visitingFiguresAliases()})
        for (const std::string& alias : aliases)
            _figures[alias] = make<ToyFigure>(alias);
}

void BLEToyManager::connect()
{
    LOGGER.debug("Connecting toy...");
    OrvixBLEToyScanner::bleToyScanner().connectToy(_toyConfiguration);
}

void BLEToyManager::disconnect()
{
    throw Error("Not implemented yet");
}

Ref<ToyLocation> BLEToyManager::locationWithAlias(std::string_view alias)
{
    return findOrNone(_locations, alias);
}

Ref<ToyFigure> BLEToyManager::figureWithAlias(std::string_view alias)
{
    return findOrNone(_figures, alias);
}

void BLEToyManager::onToyConnected(const OrvixToyConnectionEvent& event)
{
    LOGGER.debug("TOY CONNECTED");
    // Stored before reportConnection, which reads the serial number from it.
    _orvixToy = event.toy;
    _orvixToy->addEventListener(OrvixToyConnectionEvent::DISCONNECTED, {this, &BLEToyManager::onToyDisconnected});

    const auto button = _orvixToy->buttonControllerWithAlias("Button");
    button->addEventListener(ButtonControllerEvent::DOWN, {this, &BLEToyManager::onButtonDown});
    button->addEventListener(ButtonControllerEvent::UP, {this, &BLEToyManager::onButtonUp});

    const auto hotspot = _orvixToy->hotspotControllerWithAlias("Hotspot");
    hotspot->addEventListener(HotspotControllerEvent::ATTACHED, {this, &BLEToyManager::onTagAttached});
    hotspot->addEventListener(HotspotControllerEvent::DETACHED, {this, &BLEToyManager::onTagDetached});

    _isConnected = true;
    reportConnection();
}

void BLEToyManager::onToyDisconnected(const OrvixToyConnectionEvent& event)
{
    LOGGER.debug("Toy disconnected");
    // onToyConnected adds this listener at every connection, so it is taken off at every
    // disconnection.
    event.toy->removeEventListener(OrvixToyConnectionEvent::DISCONNECTED, this);
    _isConnected = false;
    reportConnection();
}

void BLEToyManager::onActivated()
{
    _isAppDeactivated = false;
    // A toy lost and found again while the app was deactivated leaves both flags true, and nothing
    // is reported. One that was only lost leaves false against true, and the disconnection is
    // reported now.
    if (_isConnected != _isReportedConnected)
        reportConnection();
}

void BLEToyManager::reportConnection()
{
    // Returns before _isReportedConnected is touched, which is how onActivated can tell that a
    // report is still owed.
    if (_isAppDeactivated)
        return;
    _isReportedConnected = _isConnected;
    // A toy without a serial number is reported with an empty string.
    if (_isConnected)
        connectedEvent().invoke(_orvixToy->serialNumber().value_or(""));
    else
        disconnectedEvent().invoke();
}

void BLEToyManager::onButtonDown()
{
    if (!_isAppDeactivated)
        reportButton(ToyButtonEvent::DOWN);
}

void BLEToyManager::onButtonUp()
{
    LOGGER.debug("Board button up");
    if (_isAppDeactivated || !isBoardButtonInputEnabled())
        return;
    LOGGER.debug("Board button enabled and app active, dispatching ButtonUP event");
    reportButton(ToyButtonEvent::UP);
}

void BLEToyManager::onTagAttached(const HotspotControllerEvent& event)
{
    // A tag attached while the app is deactivated is not reported later, as onActivated catches up
    // with the connection only.
    if (!_isAppDeactivated)
        reportAttach(event.tag, event.hotspot);
}

void BLEToyManager::onTagDetached(const HotspotControllerEvent& event)
{
    if (!_isAppDeactivated)
        reportDetach(event.tag, event.hotspot);
}

} // namespace lunko
