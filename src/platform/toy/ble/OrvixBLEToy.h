#pragma once

#include "platform/toy/OrvixToy.h"
#include "platform/toy/ble/BLEToyNativeBridge.h"
#include "platform/toy/ble/ControllerStatusLine.h"

namespace lunko {

namespace detail {
class BLELEDController;
}

/// A toy reached through the Bluetooth extension, with the controllers that the extension lists for it.
class OrvixBLEToy final : public OrvixToy {
public:
    explicit OrvixBLEToy(std::string alias);

    /// Asks the extension on every call.
    std::optional<std::string> serialNumber() const override;
    /// Gives the extension's answer. The disconnection event comes only when the extension reports it.
    int disconnect();

private:
    friend class detail::BLEToyNativeBridge;
    friend class detail::BLELEDController;

    void onCreate() override;
    void setLEDsState(const ILEDController& controller, const LEDsState& ledsState);
    void onNativeToyControllerDataUpdated(const std::string& controllerAlias, const detail::ControllerStatusLine& data);
    void onNativeToyDisconnected() { dispatchDisconnected(); }

    std::optional<detail::BLEToyNativeBridge> _bridge;
};

} // namespace lunko
