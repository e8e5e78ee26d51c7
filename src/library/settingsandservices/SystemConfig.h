#pragma once

#include <string>
#include <string_view>

namespace lunko {

/// Which build this is, and which kind of toy it drives.
class SystemConfig {
public:
    static constexpr std::string_view TARGET_PROD = "TargetProduction";
    static constexpr std::string_view TARGET_DEBUG = "TargetDebug";
    /// One of the two, as the option LUNKO_TARGET says.
    static const std::string_view TARGET;

    static constexpr std::string_view TOY_TYPE_BLE = "ble";
    static constexpr std::string_view TOY_TYPE_SIMULATOR = "simulator";

    static bool isTargetDebug() { return TARGET == TARGET_DEBUG; }
    static bool isTargetProduction() { return TARGET == TARGET_PROD; }

    /// The on-screen simulator on a desktop system, the Bluetooth board on any other.
    static std::string toyType();
    static std::string appVersion();
};

} // namespace lunko
