#include "platform/toy/ble/OrvixBLEToy.h"

#include "platform/toy/ble/BLEToyControllerFactory.h"

namespace lunko {

OrvixBLEToy::OrvixBLEToy(std::string alias) : OrvixToy(std::move(alias), make<detail::BLEToyControllerFactory>()) {}

void OrvixBLEToy::onCreate()
{
    _bridge.emplace(*this);
    for (ExtensionRecord& controller : _bridge->callNativeBLEToyGetConfiguredControllers())
        addToyController(controller["alias"], controller["type"]);
}

std::optional<std::string> OrvixBLEToy::serialNumber() const
{
    return _bridge->callNativeBLEToyGetSerialNumber();
}

int OrvixBLEToy::disconnect()
{
    return _bridge->callNativeBLEToyDisconnect();
}

void OrvixBLEToy::setLEDsState(const ILEDController& controller, const LEDsState& ledsState)
{
    _bridge->callNativeBLEToySetLEDsState(controller.alias(), ledsState);
}

void OrvixBLEToy::onNativeToyControllerDataUpdated(const std::string& controllerAlias,
                                                   const detail::ControllerStatusLine& data)
{
    controllerAs<detail::IBLEToyControllerDataReceiver>(controllerAlias)->dataUpdated(data);
}

} // namespace lunko
