#pragma once

#include "runtime/display/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lunko {

/// Pixels in rows from the top, each the bytes R, G, B, A with the colours premultiplied by alpha.
struct Bitmap {
    Size size;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Wholly transparent.
    explicit Bitmap(Size bitmapSize) : size(bitmapSize), pixels(std::size_t{4} * size.width * size.height) {}
};

/// A picture that hosts draw from. It keeps the way to make its pixels, not the pixels: a host asks for them when it
/// first draws the texture and again after losing its GPU context, and a host that draws nothing never pays for them.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Painter = std::function<std::shared_ptr<const Bitmap>()>;

    /// Art is often drawn smaller than it is stored and wants mipmaps; text and video are made at their size.
    enum class Filter { Linear, Mipmapped };

    Texture(Size size, Painter painter, Filter filter = Filter::Linear);
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Never used again by another texture, so a host may key its copies by it.
    std::uint64_t id() const { return _id; }
    Size size() const { return _size; }
    Filter filter() const { return _filter; }
    std::shared_ptr<const Bitmap> pixels() const { return _painter(); }

    /// Goes up whenever the painter would give other pixels, as with each frame of a video.
    std::uint64_t revision() const { return _revision; }
    void invalidate() { ++_revision; }

    /// What all living textures take when unpacked.
    static std::size_t totalBytes();

private:
    std::uint64_t _id;
    Size _size;
    Painter _painter;
    Filter _filter;
    std::uint64_t _revision = 0;
};

/// Where a drawing has paint, as a coarse grid over its frame.
struct HitMask {
    Size cells;
    std::vector<bool> painted; ///< Row by row.
};

/// A part of a texture, placed around a pivot.
struct Drawing {
    std::shared_ptr<const Texture> texture; ///< None draws a plain rectangle.
    Rect frame;                             ///< Where it lies, in points from its pivot.
    Rect uv{0, 0, 1, 1};                    ///< Its part of the texture, in fractions.
    std::shared_ptr<const HitMask> mask;    ///< None takes touches on the whole frame.

    /// A whole texture, one point to a pixel, with the pivot at its top left.
    static Drawing of(std::shared_ptr<const Texture> texture);

    bool isHit(Point point) const;
};

} // namespace lunko
