#pragma once

#include "host/raster/Pixel.h"
#include "runtime/display/Texture.h"

#include <algorithm>
#include <vector>

namespace lunko::host {

/// A texture at one resolution, laid out for sampling.
class MipLevel {
public:
    explicit MipLevel(const Bitmap& bitmap);

    /// The next level: half as wide and as high.
    MipLevel halved() const;

    Size size() const { return _size; }
    /// A row beyond an edge is the edge's.
    const Pixel* row(int y) const { return _texels.data() + offsetOf(y); }
    /// For each texel of a row, how many of those to its right equal it. Flat art is mostly long runs.
    const std::uint8_t* runs(int y) const { return _runs.data() + offsetOf(y); }

private:
    explicit MipLevel(Size size);

    std::size_t offsetOf(int y) const { return std::size_t(std::clamp(y, 0, _size.height - 1)) * _size.width; }
    void measureRuns();

    Size _size;
    std::vector<Pixel> _texels;
    std::vector<std::uint8_t> _runs;
};

} // namespace lunko::host
