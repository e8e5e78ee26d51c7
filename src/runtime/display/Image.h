#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"

namespace lunko {

/// Shows a drawing, with the drawing's pivot at its own origin.
class Image : public DisplayObject {
public:
    explicit Image(Drawing drawing) : _drawing(std::move(drawing)) {}

    const Drawing& drawing() const { return _drawing; }
    void setDrawing(Drawing drawing) { _drawing = std::move(drawing); }

    /// Multiplies the drawing's colours.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

protected:
    void draw(DrawList& list, const Matrix& toPixels, double opacity) const override;
    Rect boundsIn(const Matrix& space) const override;
    DisplayObject* hitTestLocal(Point point) override;

private:
    Drawing _drawing;
    Color _color = WHITE;
};

/// A rectangle of one colour, with its origin at the top left.
class Quad : public Image {
public:
    Quad(double width, double height, Color color = WHITE) : Image({.frame = {0, 0, width, height}})
    {
        setColor(color);
    }
};

} // namespace lunko
