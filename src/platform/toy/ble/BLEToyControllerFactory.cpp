#include "platform/toy/ble/BLEToyControllerFactory.h"

#include "platform/toy/ble/OrvixBLEToy.h"
#include "platform/toy/controller/ToyControllers.h"

#include <fmt/format.h>

#include <cmath>

namespace lunko::detail {
namespace {

/// Whether the number is 1. Anything but 0 and 1 is an error, with the number at the end of its message.
bool isOne(double number, std::string_view errorMessage)
{
    if (number != 0 && number != 1)
        throw OrvixToyError(std::string(errorMessage) + (std::isnan(number) ? "NaN" : fmt::to_string(number)));
    return number == 1;
}

class BLEButtonController : public ButtonController, public IBLEToyControllerDataReceiver {
public:
    using ButtonController::ButtonController;

    void dataUpdated(const ControllerStatusLine& data) override
    {
        const bool isReleased = isOne(data.number(0), "BLEButtonController: unknown button state: ");
        dispatchButtonEvent(isReleased ? ButtonControllerEvent::UP : ButtonControllerEvent::DOWN);
    }
};

class BLEHotspotController : public HotspotController, public IBLEToyControllerDataReceiver {
public:
    using HotspotController::HotspotController;

    void dataUpdated(const ControllerStatusLine& data) override
    {
        const bool isAttached = isOne(data.number(2), "BLEHotspotController: unknown update type: ");
        dispatchHotspotEvent(data.text(0), data.text(1),
                             isAttached ? HotspotControllerEvent::ATTACHED : HotspotControllerEvent::DETACHED);
    }
};

class BLEAccelerometerController : public AccelerometerController, public IBLEToyControllerDataReceiver {
public:
    using AccelerometerController::AccelerometerController;

    void dataUpdated(const ControllerStatusLine& data) override
    {
        dispatchAccelerometerEvent(data.number(0), data.number(1), data.number(2), data.number(3));
    }
};

class BLEPiezoController : public PiezoController, public IBLEToyControllerDataReceiver {
public:
    using PiezoController::PiezoController;

    void dataUpdated(const ControllerStatusLine& data) override { dispatchPiezoEvent(data.number(0)); }
};

} // namespace

class BLELEDController : public ToyController, public ILEDController {
public:
    using ToyController::ToyController;

    void setLEDsState(const LEDsState& ledsState) override
    {
        if (const auto bleToy = std::static_pointer_cast<OrvixBLEToy>(toy()))
            bleToy->setLEDsState(*this, ledsState);
    }
};

Ref<IToyController> BLEToyControllerFactory::create(const std::string& alias, const std::string& type,
                                                    const Ref<OrvixToy>& toy)
{
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_BUTTON)
        return make<BLEButtonController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_ACCELEROMETER)
        return make<BLEAccelerometerController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_HOTSPOT)
        return make<BLEHotspotController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_LED)
        return make<BLELEDController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_PIEZO)
        return make<BLEPiezoController>(alias, toy);
    throw OrvixToyError("BLEToyControllerFactory: unknown controller type: " + type);
}

} // namespace lunko::detail
