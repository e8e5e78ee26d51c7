/*
 * Does the arithmetic for rectangles and affine matrices. Mapping a rectangle gives the upright
 * box around its image, and uniting such boxes gives the bounds of a group. The functions work on
 * values alone and keep no state.
 */
#include "runtime/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lunko {

bool Rect::intersects(const Rect& other) const
{
    return std::max(x, other.x) < std::min(right(), other.right()) &&
           std::max(y, other.y) < std::min(bottom(), other.bottom());
}

Rect Rect::united(const Rect& other) const
{
    // When both are empty this one is returned, so its position survives.
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::compose(Point position, Point scale, double degrees)
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const auto radians = static_cast<float>(degrees * std::numbers::pi / 180);
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Matrix::map(const Rect& rect) const
{
    const Point origin = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A side that points left or up pulls the corner back by its length. For 10 by 4 turned by 90
    // degrees, across is (0, 10) and down is (-4, 0), so the box starts 4 left of the mapped
    // origin and measures 4 by 10.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double det = a * d - b * c;
    // A scale of 0.001 on both axes gives 1e-6 and still inverts.
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace lunko
