#pragma once

#include "platform/toy/ble/ControllerStatusLine.h"
#include "platform/toy/controller/IToyControllerFactory.h"

namespace lunko::detail {

/// A controller that turns the extension's status lines into events.
class IBLEToyControllerDataReceiver : public virtual Object {
public:
    virtual void dataUpdated(const ControllerStatusLine& data) = 0;
};

/// Makes buttons, accelerometers, hotspots, LEDs and piezo sensors: Bluetooth carries no other kind.
class BLEToyControllerFactory : public IToyControllerFactory {
public:
    Ref<IToyController> create(const std::string& alias, const std::string& type, const Ref<OrvixToy>& toy) override;
};

} // namespace lunko::detail
