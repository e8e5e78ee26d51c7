#pragma once

#include "runtime/display/Geometry.h"

#include <string_view>
#include <vector>

namespace lunko::tools {

/// An SVG path to move along at an even pace. A place on it is a share of its length, 0 being its start. Beyond 0
/// and 1 a closed curve goes round again and an open one stays at its end.
class Curve {
public:
    /// Throws a `Mistake` for what is not the `d` of a path with some length.
    explicit Curve(std::string_view pathData);

    double length() const { return _distances.back(); }
    Point pointAt(double share) const;
    /// The way it heads, in degrees clockwise from the right.
    double angleAt(double share) const;

private:
    double distanceAt(double share) const;
    /// The index of the point that ends the piece at that distance.
    std::size_t pieceAt(double distance) const;

    std::vector<Point> _points;
    std::vector<double> _distances;
};

} // namespace lunko::tools
