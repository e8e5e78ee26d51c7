#pragma once

#include "runtime/core/Object.h"

#include <string_view>

namespace lunko {

class IDeviceInfo : public virtual Object {
public:
    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;
};

/// Any device that is not known by its model: it asks the runtime each time.
class DebugDeviceInfo final : public IDeviceInfo {
public:
    double screenWidth() const override;
    double screenHeight() const override;
};

class DeviceManager {
public:
    /// Chosen by the operating system's description, which on iOS ends in the model.
    Ref<IDeviceInfo> getDeviceInfo() const;
    static Ref<IDeviceInfo> deviceInfoFor(std::string_view operatingSystem);
};

} // namespace lunko
