#pragma once

#include "platform/toy/controller/event/ControllerEvents.h"

namespace lunko::detail {

/// The base of every transport's controllers.
class ToyController : public virtual IToyController {
public:
    ToyController(std::string alias, const Ref<OrvixToy>& toy) : _alias(std::move(alias)), _toy(toy) {}

    Ref<OrvixToy> toy() const override { return _toy.lock(); }
    const std::string& alias() const override { return _alias; }
    const std::string& toString() const { return _alias; }

private:
    std::string _alias;
    std::weak_ptr<OrvixToy> _toy;
};

// A transport derives from these and feeds what it receives into their raise operations. Readings that an event holds
// as 32-bit integers are cut toward zero and wrapped into range; what is not a finite number becomes 0.

class ButtonController : public ToyController, public IButtonController {
public:
    using ToyController::ToyController;

protected:
    void dispatchButtonEvent(EventType<ButtonControllerEvent> type);
};

class HotspotController : public ToyController, public IHotspotController {
public:
    using ToyController::ToyController;

protected:
    void dispatchHotspotEvent(std::string hotspot, std::string tag, EventType<HotspotControllerEvent> type);
};

class RFIDController : public ToyController, public IRFIDController {
public:
    using ToyController::ToyController;

protected:
    void dispatchRFIDEvent(std::string rfid, std::string tag, EventType<RFIDControllerEvent> type);
};

class PotentiometerController : public ToyController, public IPotentiometerController {
public:
    using ToyController::ToyController;

protected:
    void dispatchPotentiometerEvent(double value);
};

class PiezoController : public ToyController, public IPiezoController {
public:
    using ToyController::ToyController;

protected:
    void dispatchPiezoEvent(double value);
};

class AccelerometerController : public ToyController, public IAccelerometerController {
public:
    using ToyController::ToyController;

protected:
    void dispatchAccelerometerEvent(double x, double y, double z, double timestamp);
    void dispatchDiscreteTiltEvent(EventType<DiscreteTiltEvent> type);
    void dispatchContinuousTiltEvent(double horizontalAngle, double verticalAngle);
    void dispatchShakeEvent();
};

} // namespace lunko::detail
