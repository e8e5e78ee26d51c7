/*
 * Builds a level from a bitmap or from the next larger level, and measures how far equal texels
 * repeat in each row. The runs are counted once all texels are in place, as nothing updates them
 * later.
 */
#include "host/raster/MipLevel.h"

#include <cstring>

namespace lunko::host {

MipLevel::MipLevel(Size size) : _size(size), _texels(std::size_t(size.width) * size.height), _runs(_texels.size()) {}

MipLevel::MipLevel(const Bitmap& bitmap) : MipLevel(bitmap.size)
{
    std::memcpy(_texels.data(), bitmap.pixels.data(), _texels.size() * sizeof(Pixel));
    measureRuns();
}

MipLevel MipLevel::halved() const
{
    MipLevel half(Size{std::max(1, _size.width / 2), std::max(1, _size.height / 2)});
    Pixel* out = half._texels.data();
    for (int y = 0; y < half._size.height; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(2 * y + 1);
        for (int x = 0; x < half._size.width; ++x) {
            // In a level one texel wide the right neighbour is the texel itself, and row() does
            // the same for the lower one.
            const int right = std::min(2 * x + 1, _size.width - 1);
            *out++ = pixel::average(upper[2 * x], upper[right], lower[2 * x], lower[right]);
        }
    }
    half.measureRuns();
    return half;
}

void MipLevel::measureRuns()
{
    for (int y = 0; y < _size.height; ++y) {
        const Pixel* texels = row(y);
        std::uint8_t* runs = _runs.data() + offsetOf(y);
        // From right to left, each run extends its neighbour's, up to what a byte holds. The last
        // texel keeps its 0: A A B gives 1, 0, 0.
        for (int x = _size.width - 2, run = 0; x >= 0; --x) {
            run = texels[x] == texels[x + 1] ? std::min(run + 1, 255) : 0;
            runs[x] = std::uint8_t(run);
        }
    }
}

} // namespace lunko::host
