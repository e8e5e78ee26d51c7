#pragma once

#include "platform/EventSource.h"

#include <map>
#include <string>

namespace lunko {

class OrvixToy;

namespace detail {

/// One input or output of a toy.
class IToyController : public EventSource {
public:
    /// None once the toy is gone.
    virtual Ref<OrvixToy> toy() const = 0;
    /// Unique within its toy.
    virtual const std::string& alias() const = 0;
};

} // namespace detail

// Each kind says which events a controller raises; see ControllerEvents.h.
class IButtonController : public virtual detail::IToyController {};
class IHotspotController : public virtual detail::IToyController {};
class IAccelerometerController : public virtual detail::IToyController {};
class IPiezoController : public virtual detail::IToyController {};
class IRFIDController : public virtual detail::IToyController {};
class IPotentiometerController : public virtual detail::IToyController {};

/// Brightness by LED alias.
using LEDsState = std::map<std::string, double>;

class ILEDController : public virtual detail::IToyController {
public:
    /// Sends all of them to the toy in one request.
    virtual void setLEDsState(const LEDsState& ledsState) = 0;
};

} // namespace lunko
