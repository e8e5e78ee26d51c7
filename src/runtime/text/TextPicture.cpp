#include "runtime/text/TextPicture.h"

#include "runtime/Runtime.h"
#include "runtime/display/DrawList.h"

#include <algorithm>
#include <cmath>

namespace lunko {
namespace {

constexpr double LEAST_SCALE = 0.25;
constexpr double MOST_PIXELS_A_SIDE = 4096;

/// Pixels to a point, rounded up to a half octave so that a label that pops in is painted a few times, not each frame.
double paintScaleFor(const Matrix& toPixels, const Rect& area)
{
    const double shown =
        std::max({std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d), LEAST_SCALE});
    const double stepped = std::exp2(std::ceil(2 * std::log2(shown)) / 2);
    return std::min(stepped, MOST_PIXELS_A_SIDE / std::max(area.width, area.height));
}

} // namespace

void TextPicture::draw(DrawList& list, const TextBlock& block, const Rect& area, const Matrix& toPixels, double opacity)
{
    if (block.text.empty() || area.isEmpty())
        return;

    const double scale = paintScaleFor(toPixels, area);
    const bool isSharp = _scale >= scale && _scale < 1.5 * scale;
    if (!isSharp || area != _drawing.frame || block != _block) {
        const Size size{int(std::ceil(area.width * scale)), int(std::ceil(area.height * scale))};
        const auto paint = [block, area, size] {
            return std::make_shared<const Bitmap>(runtime().text().paint(block, area, size));
        };
        _drawing = {.texture = std::make_shared<Texture>(size, paint), .frame = area};
        _block = block;
        _scale = scale;
    }
    list.add(_drawing, toPixels, opacity);
}

} // namespace lunko
