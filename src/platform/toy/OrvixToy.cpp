#include "platform/toy/OrvixToy.h"

namespace lunko {

OrvixToy::OrvixToy(std::string alias, Ref<detail::IToyControllerFactory> factory)
    : _alias(std::move(alias)), _factory(std::move(factory))
{}

std::optional<std::string> OrvixToy::serialNumber() const
{
    throw ToyIllegalOperationError("Must override Concreate Class");
}

Ref<IButtonController> OrvixToy::buttonControllerWithAlias(const std::string& alias) const
{
    return controllerAs<IButtonController>(alias);
}

Ref<IAccelerometerController> OrvixToy::accelerometerControllerWithAlias(const std::string& alias) const
{
    return controllerAs<IAccelerometerController>(alias);
}

Ref<IHotspotController> OrvixToy::hotspotControllerWithAlias(const std::string& alias) const
{
    return controllerAs<IHotspotController>(alias);
}

Ref<ILEDController> OrvixToy::ledControllerWithAlias(const std::string& alias) const
{
    return controllerAs<ILEDController>(alias);
}

Ref<IPiezoController> OrvixToy::piezoControllerWithAlias(const std::string& alias) const
{
    return controllerAs<IPiezoController>(alias);
}

Ref<IPotentiometerController> OrvixToy::potentiometerControllerWithAlias(const std::string& alias) const
{
    return controllerAs<IPotentiometerController>(alias);
}

Ref<IRFIDController> OrvixToy::rfidControllerWithAlias(const std::string& alias) const
{
    return controllerAs<IRFIDController>(alias);
}

void OrvixToy::addToyController(const std::string& alias, const std::string& type)
{
    const auto controller = _factory->create(alias, type, refTo(this));
    _controllers[controller->alias()] = controller;
}

const Ref<detail::IToyController>& OrvixToy::toyControllerWithAlias(const std::string& alias) const
{
    const auto found = _controllers.find(alias);
    if (found == _controllers.end())
        throw OrvixToyError("OrvixToy: unknown toy controller for alias: " + alias);
    return found->second;
}

void OrvixToy::dispatchDisconnected()
{
    dispatchEvent(OrvixToyConnectionEvent{OrvixToyConnectionEvent::DISCONNECTED, refTo(this), *this});
}

} // namespace lunko
