/*
 * Finds a device's screen size from the operating system's description. The constructor maps each
 * known model to a factory, and deviceInfoFor() looks up the description's last word there.
 * Anything unmatched gets a DebugDeviceInfo, which reads the stage size at each call.
 */
#include "library/devices/DeviceManager.h"

#include "library/devices/ios/IosDevices.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunko {
namespace {

constexpr std::string_view IPAD_MODELS[] = {"iPad1,1", "iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4", "iPad3,1", "iPad3,2",
                                            "iPad3,3", "iPad3,4", "iPad3,5", "iPad3,6", "iPad4,1", "iPad4,2", "iPad4,3",
                                            "iPad2,5", "iPad2,6", "iPad2,7", "iPad4,4", "iPad4,5"};
constexpr std::string_view IPHONE5_MODELS[] = {"iPhone5,1", "iPhone5,2", "iPhone5,3",
                                               "iPhone5,4", "iPhone6,1", "iPhone6,2"};

} // namespace

double DebugDeviceInfo::screenWidth() const
{
    return runtime().stage().size().width;
}

double DebugDeviceInfo::screenHeight() const
{
    return runtime().stage().size().height;
}

DeviceManager::DeviceManager()
{
    // The map holds factories, not devices, so each lookup makes a new object.
    for (const std::string_view model : IPAD_MODELS)
        _iosDeviceMap.emplace(model, [] { return make<iPad>(); });
    for (const std::string_view model : IPHONE5_MODELS)
        _iosDeviceMap.emplace(model, [] { return make<iPhone5>(); });
}

Ref<IDeviceInfo> DeviceManager::getDeviceInfo() const
{
    return deviceInfoFor(runtime().device().operatingSystem);
}

Ref<IDeviceInfo> DeviceManager::deviceInfoFor(std::string_view operatingSystem) const
{
    if (operatingSystem.find("iPhone OS") != std::string_view::npos) {
        // A description that ends in " iPad4,1" gives "iPad4,1", and so an iPad. rfind() always
        // succeeds here, because the text found above contains a space.
        const std::string_view model = operatingSystem.substr(operatingSystem.rfind(' ') + 1);
        // Only an exact match counts; other iOS models fall through to the stage's size.
        if (const auto device = _iosDeviceMap.find(model); device != _iosDeviceMap.end())
            return device->second();
    }
    return make<DebugDeviceInfo>();
}

} // namespace lunko
