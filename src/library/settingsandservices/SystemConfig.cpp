#include "library/settingsandservices/SystemConfig.h"

#include "runtime/BuildSettings.h"
#include "runtime/Runtime.h"

namespace lunko {

constinit const std::string_view SystemConfig::TARGET = build::TARGET;

std::string SystemConfig::toyType()
{
    // A phone may call itself "Linux" too, so that word alone does not make a desktop.
    for (const char* desktop : {"Windows", "Mac", "Linux desktop"})
        if (runtime().device().operatingSystem.find(desktop) != std::string::npos)
            return std::string(TOY_TYPE_SIMULATOR);
    return std::string(TOY_TYPE_BLE);
}

std::string SystemConfig::appVersion()
{
    return runtime().device().appVersion;
}

} // namespace lunko
