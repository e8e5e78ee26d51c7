#pragma once

#include <cstdint>
#include <optional>

namespace lunko {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// Whether the two share some area; touching edges do not count.
    bool intersects(const Rect& other) const;
    /// The smallest rectangle around both. An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    /// Grown by `dx` on the left and on the right and by `dy` above and below; negative amounts shrink it.
    constexpr Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Matrix compose(Point position, Point scale = {1, 1}, double degrees = 0);

    constexpr Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;
    /// None when the map flattens the plane, as a scale of 0 does.
    std::optional<Matrix> inverted() const;

    /// Applies `inner` first, then `outer`.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner)
    {
        const Point origin = outer.map(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

/// 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;

} // namespace lunko
