#pragma once

#include "library/dependencies/layout/CoordinateSystem.h"
#include "runtime/display/Image.h"

namespace lunko {

/// Black over the whole canvas, and over the bands that a wider screen shows beside it.
class DarkOverlay final : public Image {
public:
    explicit DarkOverlay(double alpha = 1)
        : Image({.frame = Rect{0, 0, CoordinateSystem::MaxWidth, CoordinateSystem::MaxHeight}.inflated(
                     CoordinateSystem::MaxWidth, 0)})
    {
        setColor(0x000000);
        setAlpha(alpha);
    }
};

} // namespace lunko
