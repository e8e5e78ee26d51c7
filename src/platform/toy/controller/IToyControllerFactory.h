#pragma once

#include "platform/toy/controller/ControllerInterfaces.h"

namespace lunko::detail {

/// The kinds of controller, as a toy's configuration names them.
struct ToyControllerType {
    static constexpr std::string_view TOY_CONTROLLER_TYPE_BUTTON = "button";
    static constexpr std::string_view TOY_CONTROLLER_TYPE_ACCELEROMETER = "accelerometer";
    static constexpr std::string_view TOY_CONTROLLER_TYPE_HOTSPOT = "hotspot";
    static constexpr std::string_view TOY_CONTROLLER_TYPE_LED = "led";
    static constexpr std::string_view TOY_CONTROLLER_TYPE_PIEZO = "piezo";
    static constexpr std::string_view TOY_CONTROLLER_TYPE_RFID = "rfid";
    static constexpr std::string_view TOY_CONTROLLER_TYPE_POTENTIOMETER = "potentiometer";
};

/// Makes the controllers of one transport.
class IToyControllerFactory : public virtual Object {
public:
    /// Throws OrvixToyError for a type that the transport lacks.
    virtual Ref<IToyController> create(const std::string& alias, const std::string& type, const Ref<OrvixToy>& toy) = 0;
};

} // namespace lunko::detail
