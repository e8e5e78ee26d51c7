#pragma once

#include "host/common/extensions/StandIn.h"
#include "host/common/extensions/VirtualBoard.h"

namespace lunko::host {

/// The Bluetooth toy extension, with a VirtualBoard in place of the radio.
///
/// From a connect request until it is told to stop or to disconnect, it connects the board whenever that is on. A
/// request for a board that is connected already announces it afresh. The board has the controllers, locations and
/// figures that the request's configuration names, and no lights to set.
class BluetoothStandIn final : public StandIn {
public:
    static constexpr char IDENTIFIER[] = "com.orvix.platform.ane";
    static constexpr char TOY_ALIAS[] = "VirtualBoard";
    static constexpr char SERIAL_NUMBER[] = "VIRTUAL-0001";

    explicit BluetoothStandIn(VirtualBoard& board);

private:
    int scan(const std::string& configuration);
    void onBoardSwitched();
    void onBoardLine(const std::string& line);
    void connect();
    void disconnect();

    VirtualBoard& _board;
    std::vector<ExtensionRecord> _controllers;
    bool _isScanning = false;
    bool _isConnected = false;
    int _announcementsUnderWay = 0;
};

} // namespace lunko::host
