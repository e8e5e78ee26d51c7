#pragma once

#include "runtime/core/Object.h"
#include "runtime/display/Geometry.h"

namespace lunko {

class DisplayObject;

/// Maps the design canvas onto the screen: scaled to the screen's height, and centred from side to side.
class CoordinateSystem final : public virtual Object {
public:
    static constexpr int MaxWidth = 2048;
    static constexpr int MaxHeight = 1154;

    /// In pixels. Called at the start, and again when a window changes its size.
    void setup(int deviceWidth, int deviceHeight);

    /// Pixels to a design point.
    double scaleFactor() const { return _scale; }
    double scale(double value) const { return value * _scale; }
    /// The whole pixels that the canvas loses on each side; negative on a screen that is wider than the canvas.
    double slack() const { return _slack; }
    /// What the screen shows, in design points.
    Rect visibleArea() const;

    /// Scales and places an object of the stage so that what it holds is in design points.
    void applyTo(DisplayObject& object) const;

private:
    Size _device{MaxWidth, MaxHeight};
    double _scale = 1;
    double _slack = 0;
};

} // namespace lunko
