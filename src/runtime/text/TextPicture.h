#pragma once

#include "runtime/text/TextEngine.h"

namespace lunko {

struct DrawList;

/// Keeps the texture of a piece of text, and replaces it when the text changes or is shown at another sharpness.
/// Nothing is painted until a host asks for the pixels.
class TextPicture {
public:
    /// Appends the quad for that area of the column.
    void draw(DrawList& list, const TextBlock& block, const Rect& area, const Matrix& toPixels, double opacity);

private:
    TextBlock _block;
    Drawing _drawing;
    double _scale = 0;
};

} // namespace lunko
