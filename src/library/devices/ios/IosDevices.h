/*
 * Gives fixed screen sizes for two device families, with the longer side as the width, without
 * asking the runtime.
 */
#pragma once

#include "library/devices/DeviceManager.h"

namespace lunko {

class iPad final : public IDeviceInfo {
public:
    double screenWidth() const override { return 1024; }
    double screenHeight() const override { return 768; }
};

class iPhone5 final : public IDeviceInfo {
public:
    double screenWidth() const override { return 568; }
    double screenHeight() const override { return 320; }
};

} // namespace lunko
