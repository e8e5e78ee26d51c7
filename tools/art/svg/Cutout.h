#pragma once

#include "runtime/display/Texture.h"

#include <string_view>

namespace lunko::tools {

/// The pixels of one drawing, trimmed to its paint.
///
/// Where the paint ends in a straight cut, as a tile's does, the bitmap ends with it, so that tiles meet without a
/// seam. Any other side keeps a thin clear border, so that it stays smooth when the drawing turns.
struct Cutout {
    Bitmap bitmap;
    Rect frame; ///< In points from the pivot; empty for a drawing without paint.

    /// Draws SVG markup at `scale` pixels to a point. Throws a `Mistake` when a side would be over `maxSide` pixels.
    static Cutout render(std::string_view markup, double scale, int maxSide);

    /// No cells when all of it has paint.
    HitMask hitMask() const;
};

} // namespace lunko::tools
