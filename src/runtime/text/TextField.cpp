/*
 * Lays text out in a column and shifts it by `top()` to place it in the box. Measuring is lazy:
 * `measured()` keeps its result until `setText` or `setFormat` drops it, and drawing, bounds and
 * hit tests share it.
 */
#include "runtime/text/TextField.h"

#include "runtime/Runtime.h"

namespace lunko {
namespace {

/// How far accents and tails may reach beyond their lines, as a part of the font's size.
constexpr double OVERHANG = 0.3;

} // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format, VerticalAlign verticalAlign)
    : _block{std::move(text), std::move(format), width}, _height(height), _verticalAlign(verticalAlign)
{}

void TextField::setText(std::string text)
{
    if (text != _block.text)
        _measured.reset();
    _block.text = std::move(text);
}

void TextField::setFormat(TextFormat format)
{
    _block.format = std::move(format);
    _measured.reset();
}

Rect TextField::textBounds() const
{
    Rect bounds = measured();
    bounds.y += top();
    return bounds;
}

void TextField::draw(DrawList& list, const Matrix& toPixels, double opacity) const
{
    const double margin = _block.format.size * OVERHANG;
    // The area stays in the column's coordinates, and the matrix adds the shift. At size 12 the
    // margin is 3.6.
    _picture.draw(list, _block, measured().inflated(margin, margin), toPixels * Matrix{.ty = top()}, opacity);
}

Rect TextField::boundsIn(const Matrix& space) const
{
    // Empty text in a centred box 100 high would otherwise give a rectangle without size, mapped
    // from y = 50.
    return _block.text.empty() ? Rect{} : space.map(textBounds());
}

DisplayObject* TextField::hitTestLocal(Point point)
{
    return touched.hasListeners() && textBounds().contains(point) ? this : nullptr;
}

double TextField::top() const
{
    // In a box 100 high, text 40 high starts at 30; text 140 high starts at -20 and runs over both
    // edges.
    return _verticalAlign == VerticalAlign::Center ? (_height - measured().height) / 2 : 0;
}

const Rect& TextField::measured() const
{
    if (!_measured)
        _measured = _block.text.empty() ? Rect{} : runtime().text().measure(_block);
    return *_measured;
}

} // namespace lunko
