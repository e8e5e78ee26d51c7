/*
 * Plays the board from an on-screen panel built out of the configuration text. Panel events enter
 * the base class's report methods and pass its gates and merge. The connection is a separate
 * state: connect reports it after a delay, the toggle at once, even before the first connect, and
 * neither affects the panel's events.
 */
#include "library/toy/simulated/SimulatedToyManager.h"

#include "library/toy/simulated/OnScreenSimulatedToy.h"
#include "library/toy/simulated/simulator/ConnectionToggle.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<SimulatedToyManager>();

constexpr Point TOGGLE_POSITION{150, 10};

// Locations are ordered by their number, not by their place in the text: {"B": 2, "A": 1} gives A,
// B, and equal numbers are both kept. Figures keep the order of the text, thanks to the ordered
// JSON type. Malformed text or a missing "controllers", "hotspots" or "elements" key throws, out
// of the manager's constructor too.
Ref<OnScreenSimulatedToy> toyOfConfiguration(const std::string& text)
{
    std::multimap<double, std::string> locationsByIndex;
    std::vector<std::string> figures;
    const auto configuration = nlohmann::ordered_json::parse(text);
    for (const auto& controller : configuration.at("controllers")) {
        if (controller.value("alias", "") != "Hotspot")
            continue;
        for (const auto& location : controller.at("hotspots").items())
            locationsByIndex.emplace(location.value().get<double>(), location.key());
        for (const auto& figure : controller.at("elements").items())
            figures.push_back(figure.key());
    }

    std::vector<std::string> locations;
    for (const auto& [index, alias] : locationsByIndex)
        locations.push_back(alias);
    return make<OnScreenSimulatedToy>(locations, figures);
}

template <class T>
Ref<T> findOrMake(std::map<std::string, Ref<T>, std::less<>>& objects, std::string_view alias)
{
    // For a new alias this inserts an empty reference, filled in just below; later calls find the
    // same object.
    Ref<T>& object = objects[std::string(alias)];
    if (!object)
        object = make<T>(std::string(alias));
    return object;
}

} // namespace

SimulatedToyManager::SimulatedToyManager(Ref<IDetachAttachLogic> detachAttachLogic,
                                         const Ref<IBLEToyManagerSettings>& bleConfiguration)
    : ToyManagerBase(std::move(detachAttachLogic), LOGGER),
      _simulatedToy(toyOfConfiguration(bleConfiguration->toyConfiguration()))
{
    _simulatedToy->buttonDownEvent().set({this, [this] { reportButton(ToyButtonEvent::DOWN); }});
    _simulatedToy->buttonUpEvent().set({this, [this] { reportButton(ToyButtonEvent::UP); }});
    // The panel sends the location first, the report methods take the figure first. Both are
    // strings, so the compiler would not notice a missed swap.
    _simulatedToy->elementAttachEvent().set(
        {this, [this](const std::string& location, const std::string& figure) { reportAttach(figure, location); }});
    _simulatedToy->elementDetachEvent().set(
        {this, [this](const std::string& location, const std::string& figure) { reportDetach(figure, location); }});
}

Ref<DisplayObject> SimulatedToyManager::getOnScreenSimulator()
{
    const auto container = make<Sprite>();
    container->addChild(_simulatedToy->getSimulator());
    const auto toggle = container->addChild(make<ConnectionToggle>());
    toggle->setPosition(TOGGLE_POSITION);
    toggle->clickEvent().set({this, &SimulatedToyManager::toggleConnection});
    return container;
}

void SimulatedToyManager::connect()
{
    // After a disconnect this does nothing until the toggle is used; a call while the timer runs
    // does not start the wait anew.
    if (_connectionState == CONNECTION_STATE_NOT_CONNECTED || _connection.isRunning())
        return;
    // Set before the report is due, so a toggle during the wait disconnects.
    _connectionState = CONNECTION_STATE_CONNECTED;
    _connection.restart();
}

void SimulatedToyManager::disconnect()
{
    // Stopped first, or a report still on its way would announce a connection after the
    // disconnection.
    _connection.stop();
    _connectionState = CONNECTION_STATE_NOT_CONNECTED;
    disconnectedEvent().invoke();
}

Ref<ToyLocation> SimulatedToyManager::locationWithAlias(std::string_view alias)
{
    return findOrMake(_locations, alias);
}

Ref<ToyFigure> SimulatedToyManager::figureWithAlias(std::string_view alias)
{
    return findOrMake(_figures, alias);
}

void SimulatedToyManager::disableBoardButtonInput(std::string_view reason)
{
    ToyManagerBase::disableBoardButtonInput(reason);
    LOGGER.debug(reason);
}

void SimulatedToyManager::enableBoardButtonInput(std::string_view reason)
{
    ToyManagerBase::enableBoardButtonInput(reason);
    LOGGER.debug(reason);
}

void SimulatedToyManager::toggleConnection()
{
    if (_connectionState == CONNECTION_STATE_CONNECTED) {
        disconnect();
    } else {
        _connectionState = CONNECTION_STATE_CONNECTED;
        reportConnected();
    }
}

void SimulatedToyManager::reportConnected()
{
    connectedEvent().invoke("Simulated");
}

} // namespace lunko
