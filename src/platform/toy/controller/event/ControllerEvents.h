#pragma once

#include "platform/toy/controller/ControllerInterfaces.h"

#include <cstdint>
#include <string>

namespace lunko {

struct ToyControllerEvent {
    std::string_view type;
    detail::IToyController& toyController;

    EventSource& target() const { return toyController; }
};

struct ButtonControllerEvent : ToyControllerEvent {
    static constexpr EventType<ButtonControllerEvent> UP{"BUTTON_UP"};
    static constexpr EventType<ButtonControllerEvent> DOWN{"BUTTON_DOWN"};
};

/// A tagged object was put on one of the toy's places, or taken from it.
struct HotspotControllerEvent : ToyControllerEvent {
    static constexpr EventType<HotspotControllerEvent> ATTACHED{"TAG_ATTACHED"};
    static constexpr EventType<HotspotControllerEvent> DETACHED{"TAG_DETACHED"};

    std::string hotspot;
    std::string tag;
};

struct RFIDControllerEvent : ToyControllerEvent {
    static constexpr EventType<RFIDControllerEvent> READ{"TAG_READ"};
    static constexpr EventType<RFIDControllerEvent> REMOVED{"TAG_REMOVED"};

    std::string rfid;
    std::string tag;
};

struct PotentiometerControllerEvent : ToyControllerEvent {
    static constexpr EventType<PotentiometerControllerEvent> UPDATE{"POTENTIOMETER_UPDATE"};

    std::uint32_t value;
};

struct PiezoControllerEvent : ToyControllerEvent {
    static constexpr EventType<PiezoControllerEvent> UPDATE{"PIEZO_UPDATE"};

    std::uint32_t value;
};

struct AccelerometerControllerEvent : ToyControllerEvent {
    static constexpr EventType<AccelerometerControllerEvent> UPDATE{"ACCELEROMETER_UPDATE"};

    double x;
    double y;
    double z;
    std::int32_t timestamp;
};

/// Its type is the tilt.
struct DiscreteTiltEvent : ToyControllerEvent {
    static constexpr EventType<DiscreteTiltEvent> TILT_HORIZONTAL_MIDDLE{"TILT_HORIZONTAL_MIDDLE"};
    static constexpr EventType<DiscreteTiltEvent> TILT_VERTICAL_MIDDLE{"TILT_VERTICAL_MIDDLE"};
    static constexpr EventType<DiscreteTiltEvent> TILT_UP{"TILT_UP"};
    static constexpr EventType<DiscreteTiltEvent> TILT_DOWN{"TILT_DOWN"};
    static constexpr EventType<DiscreteTiltEvent> TILT_RIGHT{"TILT_RIGHT"};
    static constexpr EventType<DiscreteTiltEvent> TILT_LEFT{"TILT_LEFT"};
};

struct ContinuousTiltEvent : ToyControllerEvent {
    static constexpr EventType<ContinuousTiltEvent> UPDATE{"UPDATE"};

    double horizontalAngle;
    double verticalAngle;
};

struct ShakeEvent : ToyControllerEvent {
    static constexpr EventType<ShakeEvent> SHAKE{"SHAKE"};
};

} // namespace lunko
