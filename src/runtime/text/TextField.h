#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextPicture.h"

#include <optional>

namespace lunko {

/// Wrapped text in a box whose top left is its origin, painted at the sharpness at which it is shown. Its bounds are
/// those of the text, which may run past the bottom of the box. It lets touches through unless something listens to
/// its own `touched`.
class TextField : public DisplayObject {
public:
    enum class VerticalAlign { Top, Center };

    TextField(double width, double height, std::string text = {}, TextFormat format = {},
              VerticalAlign verticalAlign = VerticalAlign::Top);

    const std::string& text() const { return _block.text; }
    void setText(std::string text);

    const TextFormat& format() const { return _block.format; }
    void setFormat(TextFormat format);

    /// Around the lines, in the field's own coordinates.
    Rect textBounds() const;

protected:
    void draw(DrawList& list, const Matrix& toPixels, double opacity) const override;
    Rect boundsIn(const Matrix& space) const override;
    DisplayObject* hitTestLocal(Point point) override;

private:
    /// Where the first line lies in the box.
    double top() const;
    const Rect& measured() const;

    TextBlock _block;
    double _height;
    VerticalAlign _verticalAlign;
    mutable std::optional<Rect> _measured;
    mutable TextPicture _picture;
};

} // namespace lunko
