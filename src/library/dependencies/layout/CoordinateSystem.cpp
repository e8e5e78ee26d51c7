/*
 * Derives one scale from the height and an even side margin from the width, for both placing
 * objects and finding the visible area.
 */
#include "library/dependencies/layout/CoordinateSystem.h"

#include "runtime/display/DisplayObject.h"

#include <cmath>

namespace lunko {

void CoordinateSystem::setup(int deviceWidth, int deviceHeight)
{
    _device = {deviceWidth, deviceHeight};
    _scale = static_cast<double>(deviceHeight) / MaxHeight;
    // A 900 by 577 screen gives scale 0.5 and slack (1024 - 900) / 2 = 62, so `visibleArea` starts
    // at x = 124 and is 1800 wide.
    _slack = std::floor((MaxWidth * _scale - deviceWidth) / 2 + 0.5);
}

Rect CoordinateSystem::visibleArea() const
{
    return {_slack / _scale, 0, _device.width / _scale, MaxHeight};
}

void CoordinateSystem::applyTo(DisplayObject& object) const
{
    object.setScale(_scale);
    object.setX(-_slack);
}

} // namespace lunko
