#pragma once

#include "platform/toy/OrvixToyError.h"
#include "platform/toy/controller/IToyControllerFactory.h"
#include "platform/toy/controller/event/ControllerEvents.h"
#include "platform/toy/event/OrvixToyConnectionEvent.h"

#include <optional>

namespace lunko {

/// A connected toy, whatever the transport that reaches it. It dispatches `OrvixToyConnectionEvent::DISCONNECTED`.
class OrvixToy : public EventSource {
public:
    OrvixToy(std::string alias, Ref<detail::IToyControllerFactory> factory);

    const std::string& alias() const { return _alias; }
    const std::string& toString() const { return _alias; }
    /// Throws unless the transport supplies it.
    virtual std::optional<std::string> serialNumber() const;

    // Each throws OrvixToyError for an unknown alias, and ToyTypeConversionError for a controller of another kind.
    Ref<IButtonController> buttonControllerWithAlias(const std::string& alias) const;
    Ref<IAccelerometerController> accelerometerControllerWithAlias(const std::string& alias) const;
    Ref<IHotspotController> hotspotControllerWithAlias(const std::string& alias) const;
    Ref<ILEDController> ledControllerWithAlias(const std::string& alias) const;
    Ref<IPiezoController> piezoControllerWithAlias(const std::string& alias) const;
    Ref<IPotentiometerController> potentiometerControllerWithAlias(const std::string& alias) const;
    Ref<IRFIDController> rfidControllerWithAlias(const std::string& alias) const;

protected:
    /// Replaces a controller of the same alias. Not for constructors: use `onCreate()`.
    void addToyController(const std::string& alias, const std::string& type);
    const Ref<detail::IToyController>& toyControllerWithAlias(const std::string& alias) const;

    template <class Kind>
    Ref<Kind> controllerAs(const std::string& alias) const
    {
        if (auto controller = std::dynamic_pointer_cast<Kind>(toyControllerWithAlias(alias)))
            return controller;
        throw ToyTypeConversionError("OrvixToy: toy controller is of another kind: " + alias);
    }

    void dispatchDisconnected();

private:
    std::string _alias;
    Ref<detail::IToyControllerFactory> _factory;
    std::map<std::string, Ref<detail::IToyController>> _controllers;
};

} // namespace lunko
