/*
 * Flattens SVG path data into points joined by straight pieces and finds places on them by
 * distance. `PathFlattener` reads the commands and emits vertices; the `Curve` constructor stores
 * these with the running distance at each. `pointAt` and `angleAt` then turn a share into a
 * distance with `distanceAt` and find its piece with `pieceAt`. Those lookups rely on distances
 * that never decrease and on a total above zero, which the constructor ensures.
 */
#include "tools/art/svg/Curve.h"

#include "tools/art/SourceError.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace lunko::tools {

namespace {

using std::numbers::pi;

constexpr int STEPS = 96;

double lengthOf(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

/// Turns path data into many short straight pieces.
class PathFlattener {
public:
    struct Vertex {
        Point point;
        bool isJump;
    };

    explicit PathFlattener(std::string_view data) : _rest(data) {}

    // Numbers without a letter repeat the last command, except that a move goes on as a line: "M0
    // 0 10 0" is a move to 0,0 and a line to 10,0. Nothing can repeat a `Z`, which takes no
    // numbers.
    std::vector<Vertex> flatten()
    {
        char command = 0;
        while (skipSeparators(), !_rest.empty()) {
            if (std::isalpha(std::uint8_t(_rest[0])))
                command = take();
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                fail();
            // This also catches data that starts with a number, as `command` is still 0 then.
            if (_vertices.empty() && std::toupper(command) != 'M')
                fail();
            // The base is a copy of where the command starts, so all points of a relative curve
            // count from there, even though `_at` moves on.
            run(char(std::toupper(command)), std::islower(command) ? _at : Point{});
        }
        return _vertices;
    }

private:
    void run(char command, Point base)
    {
        // Braces make the two calls run from left to right, so x is read before y. Parentheses
        // would not promise that.
        const auto point = [&] { return base + Point{number(), number()}; };
        // The last control point seen through the current point: at 10,0 with a control at 8,3
        // this gives 12,-3. After a command of another family it is the current point itself.
        const auto mirrored = [&](std::string_view after) {
            return after.find(_previous) == std::string_view::npos ? _at : _at * 2 - _control;
        };
        switch (command) {
        case 'M': add(_start = point(), true); break;
        case 'L': add(point()); break;
        case 'H': add({base.x + number(), _at.y}); break;
        case 'V': add({_at.x, base.y + number()}); break;
        case 'Z': add(_start); break;
        case 'C': addBezier({_at, point(), point(), point()}); break;
        case 'S': addBezier({_at, mirrored("CS"), point(), point()}); break;
        case 'Q': addBezier({_at, point(), point()}); break;
        case 'T': addBezier({_at, mirrored("QT"), point()}); break;
        case 'A': addArc({{std::abs(number()), std::abs(number())}, number(), flag(), flag(), point()}); break;
        default: fail();
        }
        _previous = command;
    }

    void add(Point point, bool isJump = false)
    {
        _vertices.push_back({point, isJump});
        _at = point;
    }

    // Blends neighbouring points until one is left, which works for three controls as for four.
    // Halfway through 0, 10, 20 they become 5, 15 and then 10. The start is not added, being the
    // last vertex already.
    void addBezier(const std::vector<Point>& controls)
    {
        _control = controls[controls.size() - 2];
        for (int step = 1; step <= STEPS; ++step) {
            const double t = double(step) / STEPS;
            std::vector<Point> points = controls;
            for (; points.size() > 1; points.pop_back()) {
                for (std::size_t i = 0; i + 1 < points.size(); ++i)
                    points[i] = points[i] * (1 - t) + points[i + 1] * t;
            }
            add(points[0]);
        }
    }

    struct Arc {
        Point radii;
        double rotation;
        bool isLarge;
        bool isClockwise;
        Point end;
    };

    /// Works where the ellipse is a circle of radius 1 and the chord's middle is the origin.
    void addArc(const Arc& arc)
    {
        // Without an inverse, as for an ellipse with no width, or without a chord, the arc is just
        // a line to its end.
        const Matrix fromCircle = Matrix::compose((_at + arc.end) * 0.5, arc.radii, arc.rotation);
        const std::optional<Matrix> toCircle = fromCircle.inverted();
        if (toCircle && lengthOf(arc.end - _at) > 0) {
            const Point start = toCircle->map(_at);
            const double halfChord = lengthOf(start);
            // A chord too long for the ellipse makes the circle grow until the chord is its
            // diameter. The centre then lies on the chord.
            const double radius = std::max(1.0, halfChord);
            // The centre's distance from the chord, as a multiple of half the chord, since the
            // vector it scales is that long. A half chord of 0.6 gives 0.8 / 0.6, which puts the
            // centre 0.8 away.
            const double rise = std::sqrt(radius * radius - halfChord * halfChord) / halfChord;
            const Point center = Point{start.y, -start.x} * (arc.isLarge != arc.isClockwise ? rise : -rise);
            const double shortSweep = 2 * std::asin(halfChord / radius);
            const double sweep = (arc.isLarge ? 2 * pi - shortSweep : shortSweep) * (arc.isClockwise ? 1 : -1);
            // Stops one step short, so that the end is added exactly as it was written and not as
            // the sines round it.
            for (int step = 1; step < STEPS; ++step) {
                const double angle = std::atan2(start.y - center.y, start.x - center.x) + sweep * step / STEPS;
                add(fromCircle.map(center + Point{std::cos(angle), std::sin(angle)} * radius));
            }
        }
        add(arc.end);
    }

    // A plus sign counts as a separator because `from_chars` does not accept one in front of a
    // number.
    void skipSeparators() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,+\t\r\n"), _rest.size())); }

    char take()
    {
        const char letter = _rest[0];
        _rest.remove_prefix(1);
        return letter;
    }

    double number()
    {
        skipSeparators();
        double value = 0;
        // Reading stops where the number can go no further, so "10-5" gives 10 and then -5. The
        // negated comparison also refuses "nan", which `from_chars` accepts.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc{} || !(std::abs(value) < 1e9))
            fail();
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    // Takes a single digit, since flags may touch what follows: in "0110" the flags are 0 and 1,
    // and the next number is 10.
    bool flag()
    {
        skipSeparators();
        if (!_rest.starts_with('0') && !_rest.starts_with('1'))
            fail();
        return take() == '1';
    }

    [[noreturn]] void fail() const
    {
        throw Mistake(fmt::format("the path cannot be read at '{}'", _rest.substr(0, 20)));
    }

    std::string_view _rest;
    std::vector<Vertex> _vertices;
    Point _at;
    Point _start;
    Point _control;
    char _previous = 'M';
};

} // namespace

Curve::Curve(std::string_view pathData)
{
    for (const auto& [point, isJump] : PathFlattener(pathData).flatten()) {
        // A jump repeats the distance before it, so the gap has no length: "M0 0 H10 M50 0 H60"
        // gives 0, 10, 10, 20.
        _distances.push_back(_points.empty() ? 0 : length() + (isJump ? 0 : lengthOf(point - _points.back())));
        _points.push_back(point);
    }
    if (_points.empty() || length() == 0)
        throw Mistake("the path has no length");
}

Point Curve::pointAt(double share) const
{
    const double distance = distanceAt(share);
    const std::size_t end = pieceAt(distance);
    const double along = (distance - _distances[end - 1]) / (_distances[end] - _distances[end - 1]);
    return _points[end - 1] + (_points[end] - _points[end - 1]) * along;
}

double Curve::angleAt(double share) const
{
    const std::size_t end = pieceAt(distanceAt(share));
    const Point heading = _points[end] - _points[end - 1];
    return std::atan2(heading.y, heading.x) * 180 / pi;
}

double Curve::distanceAt(double share) const
{
    // Ends less than half a unit apart count as closed, and then 1.25 becomes 0.25 and -0.25
    // becomes 0.75. Exactly 1 is left alone and stays at the end.
    if ((share < 0 || share > 1) && lengthOf(_points.back() - _points.front()) < 0.5)
        share -= std::floor(share);
    return std::clamp(share, 0.0, 1.0) * length();
}

std::size_t Curve::pieceAt(double distance) const
{
    // Both searches pass over pieces without length, which would make `pointAt` divide by zero.
    // Below the full length the first point beyond the distance ends the piece; at the full length
    // no point lies beyond, so the first to reach it is taken. The result is at least 1, as the
    // first distance is 0.
    const auto end = distance < length() ? std::ranges::upper_bound(_distances, distance)
                                         : std::ranges::lower_bound(_distances, length());
    return end - _distances.begin();
}

} // namespace lunko::tools
