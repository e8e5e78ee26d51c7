#include "host/common/extensions/BluetoothStandIn.h"

#include <nlohmann/json.hpp>

namespace lunko::host {
namespace {

constexpr int SUCCESS = 0;
constexpr char TOY_CONNECTED[] = "_OrvixBLEToyScannerToyConnected";

std::vector<ExtensionRecord> controllersOf(const nlohmann::json& configuration)
{
    std::vector<ExtensionRecord> controllers;
    for (const auto& controller : configuration.value("controllers", nlohmann::json::array()))
        controllers.push_back({{"alias", controller.value("alias", "")}, {"type", controller.value("type", "")}});
    return controllers;
}

VirtualBoard::Hotspots hotspotsOf(const nlohmann::json& configuration)
{
    VirtualBoard::Hotspots hotspots;
    for (const auto& controller : configuration.value("controllers", nlohmann::json::array())) {
        if (controller.value("type", "") != "hotspot")
            continue;
        const nlohmann::json locations = controller.value("hotspots", nlohmann::json::object());
        for (const auto& location : locations.items())
            hotspots.locations.insert(location.key());
        const nlohmann::json figures = controller.value("elements", nlohmann::json::object());
        for (const auto& figure : figures.items())
            hotspots.figures.insert(figure.key());
    }
    return hotspots;
}

} // namespace

BluetoothStandIn::BluetoothStandIn(VirtualBoard& board) : _board(board)
{
    offer("_OrvixBLEToyScannerConnectToy", [this](const std::string& configuration) { return scan(configuration); });
    offer("_OrvixBLEToyScannerStop", [this] {
        _isScanning = false;
        return SUCCESS;
    });
    offer("_OrvixBLEToyGetConfiguredControllers", [this](const std::string&) { return _controllers; });
    offer("_OrvixBLEToyGetSerialNumber", [](const std::string&) { return std::string(SERIAL_NUMBER); });
    offer("_OrvixBLEToySetLEDsState",
          [](const std::string&, const std::string&, const ExtensionMixedList&) { return SUCCESS; });
    offer("_OrvixBLEToyDisconnect", [this](const std::string&) {
        _isScanning = false;
        disconnect();
        return SUCCESS;
    });

    board.switched.add({this, &BluetoothStandIn::onBoardSwitched});
    board.lineSent.add({this, &BluetoothStandIn::onBoardLine});
    status.add({this, [this](const std::string& code, const std::string&) {
                    if (code == TOY_CONNECTED)
                        --_announcementsUnderWay;
                }});
}

int BluetoothStandIn::scan(const std::string& configuration)
{
    const nlohmann::json parsed = nlohmann::json::parse(configuration);
    _controllers = controllersOf(parsed);
    _board.setHotspots(hotspotsOf(parsed));
    _isScanning = true;
    const bool isBeingAnnounced = _isConnected && _announcementsUnderWay > 0;
    if (_board.isOn() && !isBeingAnnounced)
        connect();
    return SUCCESS;
}

void BluetoothStandIn::onBoardSwitched()
{
    if (!_board.isOn())
        disconnect();
    else if (_isScanning)
        connect();
}

void BluetoothStandIn::onBoardLine(const std::string& line)
{
    if (_isConnected)
        postStatus("_OrvixBLEToyControllerEvent", TOY_ALIAS + ("," + line));
}

void BluetoothStandIn::connect()
{
    _isConnected = true;
    ++_announcementsUnderWay;
    postStatus(TOY_CONNECTED, TOY_ALIAS);
}

void BluetoothStandIn::disconnect()
{
    if (std::exchange(_isConnected, false))
        postStatus("_OrvixBLEToyDisconnected", TOY_ALIAS);
}

} // namespace lunko::host
