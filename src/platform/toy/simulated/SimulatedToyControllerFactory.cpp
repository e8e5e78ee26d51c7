#include "platform/toy/simulated/SimulatedToyControllerFactory.h"

#include "platform/creator/protocol/Codec.h"
#include "platform/toy/controller/ToyControllers.h"
#include "platform/toy/simulated/OrvixSimulatedToy.h"

namespace lunko::detail {
namespace {

using namespace protocol;

template <class Update>
const Update& updateAs(const ControllerUpdate& message)
{
    if (const auto* update = std::get_if<Update>(&message))
        return *update;
    throw ToyTypeConversionError("SimulatedToyController: the update is no " + std::string(Update::NAME));
}

std::string numberOf(auto enumerator)
{
    return std::to_string(static_cast<std::int32_t>(enumerator));
}

class SimulatedButtonController : public ButtonController, public ISimulatedToyControllerMessageReceiver {
public:
    using ButtonController::ButtonController;

    void handleMessage(const ControllerUpdate& message) override
    {
        const bool isDown = updateAs<UpdateButtonStateMessage>(message).state;
        dispatchButtonEvent(isDown ? ButtonControllerEvent::DOWN : ButtonControllerEvent::UP);
    }
};

class SimulatedAccelerometerController : public AccelerometerController, public ISimulatedToyControllerMessageReceiver {
public:
    using AccelerometerController::AccelerometerController;

    void handleMessage(const ControllerUpdate& message) override
    {
        std::visit([this](const auto& update) { handle(update); }, message);
    }

private:
    void handle(const UpdateAccelerometerMessage& update)
    {
        dispatchAccelerometerEvent(update.x, update.y, update.z, update.timestamp);
    }

    void handle(const UpdateContinuousTiltMessage& update)
    {
        dispatchContinuousTiltEvent(update.horizontalAngle, update.verticalAngle);
    }

    void handle(const ChangeDiscreteTiltMessage& update) { dispatchDiscreteTiltEvent(tiltOf(update.type)); }
    void handle(const ShakeMessage&) { dispatchShakeEvent(); }

    void handle(const auto& update)
    {
        throw Error("_SimulatedAccelerometerController: Could not handle message type: " + toTextFormat(update));
    }

    static EventType<DiscreteTiltEvent> tiltOf(DiscreteTiltType type)
    {
        switch (type) {
        case DiscreteTiltType::TILT_HORIZONTAL_MIDDLE: return DiscreteTiltEvent::TILT_HORIZONTAL_MIDDLE;
        case DiscreteTiltType::TILT_VERTICAL_MIDDLE: return DiscreteTiltEvent::TILT_VERTICAL_MIDDLE;
        case DiscreteTiltType::TILT_UP: return DiscreteTiltEvent::TILT_UP;
        case DiscreteTiltType::TILT_DOWN: return DiscreteTiltEvent::TILT_DOWN;
        case DiscreteTiltType::TILT_RIGHT: return DiscreteTiltEvent::TILT_RIGHT;
        case DiscreteTiltType::TILT_LEFT: return DiscreteTiltEvent::TILT_LEFT;
        }
        throw Error("Unknown discrete tilt message type: " + numberOf(type));
    }
};

class SimulatedHotspotController : public HotspotController, public ISimulatedToyControllerMessageReceiver {
public:
    using HotspotController::HotspotController;

    void handleMessage(const ControllerUpdate& message) override
    {
        const auto& update = updateAs<UpdateHotspotMessage>(message);
        if (update.type == UpdateHotspotType::TAG_UPDATE_ATTACH)
            dispatchHotspotEvent(update.hotspot, update.tag, HotspotControllerEvent::ATTACHED);
        else if (update.type == UpdateHotspotType::TAG_UPDATE_DETACH)
            dispatchHotspotEvent(update.hotspot, update.tag, HotspotControllerEvent::DETACHED);
        else
            throw OrvixToyError("_SimulatedHotspotController: unknown update type: " + numberOf(update.type));
    }
};

class SimulatedRFIDController : public RFIDController, public ISimulatedToyControllerMessageReceiver {
public:
    using RFIDController::RFIDController;

    void handleMessage(const ControllerUpdate& message) override
    {
        const auto& update = updateAs<UpdateRFIDMessage>(message);
        if (update.type == UpdateRFIDType::TAG_UPDATE_READ)
            dispatchRFIDEvent(update.rfid, update.tag, RFIDControllerEvent::READ);
        else if (update.type == UpdateRFIDType::TAG_UPDATE_REMOVE)
            dispatchRFIDEvent(update.rfid, update.tag, RFIDControllerEvent::REMOVED);
        else
            throw OrvixToyError("_SimulatedRFIDController: unknown update type: " + numberOf(update.type));
    }
};

class SimulatedPiezoController : public PiezoController, public ISimulatedToyControllerMessageReceiver {
public:
    using PiezoController::PiezoController;

    void handleMessage(const ControllerUpdate& message) override
    {
        dispatchPiezoEvent(updateAs<UpdatePiezoMessage>(message).value);
    }
};

class SimulatedPotentiometerController : public PotentiometerController, public ISimulatedToyControllerMessageReceiver {
public:
    using PotentiometerController::PotentiometerController;

    void handleMessage(const ControllerUpdate& message) override
    {
        dispatchPotentiometerEvent(updateAs<UpdatePotentiometerMessage>(message).value);
    }
};

} // namespace

class SimulatedLEDController : public ToyController, public ILEDController {
public:
    using ToyController::ToyController;

    void setLEDsState(const LEDsState& ledsState) override
    {
        SetLEDsStateMessage command;
        command.alias = alias();
        for (const auto& [led, brightness] : ledsState)
            command.ledsState.push_back({{}, led, brightness});

        if (const auto simulatedToy = std::static_pointer_cast<OrvixSimulatedToy>(toy()))
            simulatedToy->sendMessage({{}, AppToSimMessageType::SET_LEDS_STATE, command});
    }
};

Ref<IToyController> SimulatedToyControllerFactory::create(const std::string& alias, const std::string& type,
                                                          const Ref<OrvixToy>& toy)
{
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_BUTTON)
        return make<SimulatedButtonController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_ACCELEROMETER)
        return make<SimulatedAccelerometerController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_HOTSPOT)
        return make<SimulatedHotspotController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_LED)
        return make<SimulatedLEDController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_PIEZO)
        return make<SimulatedPiezoController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_RFID)
        return make<SimulatedRFIDController>(alias, toy);
    if (type == ToyControllerType::TOY_CONTROLLER_TYPE_POTENTIOMETER)
        return make<SimulatedPotentiometerController>(alias, toy);
    throw OrvixToyError("SimulatedToyControllerFactory: unknown controller type: " + type);
}

} // namespace lunko::detail
