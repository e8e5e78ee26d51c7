#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <map>
#include <string>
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
    DeviceManager();

    /// Chosen by the operating system's description, which on iOS ends in the model.
    Ref<IDeviceInfo> getDeviceInfo() const;
    Ref<IDeviceInfo> deviceInfoFor(std::string_view operatingSystem) const;

private:
    /// The iOS models whose sizes are known, by their exact model strings.
    std::map<std::string, std::function<Ref<IDeviceInfo>()>, std::less<>> _iosDeviceMap;
};

} // namespace lunko
