#pragma once

#include "runtime/display/Texture.h"

#include <cstdint>
#include <vector>

namespace lunko {

/// A textured parallelogram in pixels. Its corners are origin, origin + across, origin + down and their sum.
struct DrawQuad {
    const Texture* texture; ///< None is plain white. Valid until the next event.
    float originX, originY;
    float acrossX, acrossY;
    float downX, downY;
    float u0, v0, u1, v1;
    std::uint8_t red, green, blue, alpha; ///< Multiplies the texture; not premultiplied.

    bool operator==(const DrawQuad&) const = default;
};

/// One frame, back to front. It is all that a host draws.
struct DrawList {
    std::vector<DrawQuad> quads;
    /// The first quad of the overlay. A host's web views go just beneath it.
    std::size_t overlayStart = 0;

    /// Keeps its memory, so a steady scene allocates nothing.
    void clear()
    {
        quads.clear();
        overlayStart = 0;
    }

    void add(const Drawing& drawing, const Matrix& toPixels, double alpha, Color tint = WHITE)
    {
        const Rect& frame = drawing.frame;
        const Rect& uv = drawing.uv;
        const Point origin = toPixels.map(Point{frame.x, frame.y});
        quads.push_back({drawing.texture.get(), float(origin.x), float(origin.y), float(toPixels.a * frame.width),
                         float(toPixels.b * frame.width), float(toPixels.c * frame.height),
                         float(toPixels.d * frame.height), float(uv.x), float(uv.y), float(uv.right()),
                         float(uv.bottom()), std::uint8_t(tint >> 16), std::uint8_t(tint >> 8), std::uint8_t(tint),
                         // NOLINTNEXTLINE(bugprone-incorrect-roundings): alpha is never negative, and this is hot.
                         std::uint8_t(alpha * 255 + 0.5)});
    }
};

} // namespace lunko
