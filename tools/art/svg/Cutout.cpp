/*
 * Draws SVG markup with room to spare, crops the bitmap to its paint and works out where the
 * result lies in points. `render` draws again with a wider margin while paint comes too near the
 * edge, then lets `withBorders` choose the border of each side and `crop` copy the pixels.
 * `hitMask` later reduces the alpha of the cropped bitmap to a coarse grid of touchable cells.
 */
#include "tools/art/svg/Cutout.h"

#include "tools/art/SourceError.h"
#include "tools/art/svg/SvgRenderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lunko::tools {

namespace {

constexpr int CLEAR_BORDER = 2;
constexpr double MOST_PIXELS_DRAWN = 100e6;
constexpr int LONGEST_SIDE_DRAWN = 30000;
constexpr double MASK_CELL_POINTS = 8;
constexpr double MOST_MASK_CELLS = 96;
/// Fainter paint takes no touches, unless the drawing has nothing stronger.
constexpr int TOUCHABLE_ALPHA = 24;

struct Box {
    int left, top, right, bottom; ///< Right and bottom are just outside it.

    Size size() const { return {right - left, bottom - top}; }
};

int alphaAt(const Bitmap& bitmap, int x, int y)
{
    // Alpha is the last of four bytes. Widening `y` first keeps the product from overflowing an
    // int.
    return bitmap.pixels[4 * (std::size_t(y) * bitmap.size.width + x) + 3];
}

std::optional<Box> paintedBox(const Bitmap& bitmap)
{
    // Starts inside out, so that the first painted row sets every side. If `right` is still 0 at
    // the end, no row had paint.
    Box box{bitmap.size.width, bitmap.size.height, 0, 0};
    for (int y = 0; y < bitmap.size.height; ++y) {
        int left = 0;
        int right = bitmap.size.width;
        while (left < right && alphaAt(bitmap, left, y) == 0)
            ++left;
        while (left < right && alphaAt(bitmap, right - 1, y) == 0)
            --right;
        if (left < right)
            box = {std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y + 1};
    }
    return box.right > 0 ? std::optional(box) : std::nullopt;
}

/// Whether a side of `length` pixels is a straight cut: its outermost line has about as much paint as the next one
/// in, where a rounded shape has less. `alpha(along, depth)` looks at the side.
bool isCut(int length, const auto& alpha)
{
    int outer = 0;
    int inner = 0;
    int strongest = 0;
    int strongestInner = 0;
    for (int along = 0; along < length; ++along) {
        outer += alpha(along, 0);
        inner += alpha(along, 1);
        strongest = std::max(strongest, alpha(along, 0));
        strongestInner = std::max(strongestInner, alpha(along, 1));
    }
    // Paint that is strongest at an end of the line suggests an edge running on into a corner, so
    // the next line in may then have more paint.
    const bool reachesCorner = std::max(alpha(0, 0), alpha(length - 1, 0)) == strongest;
    // The outer line must be nearly as strong as the next, hold at least four pixels' worth of its
    // strongest paint, and reach a corner or lack at most two pixels' worth. A round tip with 4
    // full pixels before a line of 8 lacks four, so it is no cut.
    return strongest + 4 >= strongestInner && outer >= std::min(length, 4) * strongest &&
           (reachesCorner || inner - outer <= 2 * strongest);
}

// Needs `CLEAR_BORDER` pixels around the box within the bitmap: the result can grow by that much,
// and for paint one pixel thick `isCut` looks at a line outside the box.
Box withBorders(const Bitmap& bitmap, Box box)
{
    const auto border = [&](int length, const auto& alpha) { return isCut(length, alpha) ? 0 : CLEAR_BORDER; };
    const auto [width, height] = box.size();
    const auto at = [&](int x, int y) { return alphaAt(bitmap, box.left + x, box.top + y); };
    const int lastX = width - 1;
    const int lastY = height - 1;
    return {box.left - border(height, [&](int along, int depth) { return at(depth, along); }),
            box.top - border(width, [&](int along, int depth) { return at(along, depth); }),
            box.right + border(height, [&](int along, int depth) { return at(lastX - depth, along); }),
            box.bottom + border(width, [&](int along, int depth) { return at(along, lastY - depth); })};
}

Bitmap crop(const Bitmap& bitmap, Box box)
{
    Bitmap part(box.size());
    const std::size_t rowBytes = std::size_t{4} * part.size.width;
    for (int y = box.top; y < box.bottom; ++y) {
        std::copy_n(&bitmap.pixels[4 * (std::size_t(y) * bitmap.size.width + box.left)], rowBytes,
                    &part.pixels[(y - box.top) * rowBytes]);
    }
    return part;
}

// The slack keeps tiny measuring errors from adding a whole point: -0.004 to 10.006 becomes 0 to
// 10. A side is never under 1, so `render` has something to divide.
Rect inWholePoints(const Rect& rect)
{
    constexpr double SLACK = 0.01;
    const double left = std::floor(rect.x + SLACK);
    const double top = std::floor(rect.y + SLACK);
    return {left, top, std::max(1.0, std::ceil(rect.right() - SLACK) - left),
            std::max(1.0, std::ceil(rect.bottom() - SLACK) - top)};
}

[[noreturn]] void failAsTooLarge(double width, double height, int maxSide)
{
    throw Mistake(fmt::format("it would be {:.0f} by {:.0f} pixels, and a side can be {} at most: give it a smaller "
                              "data-scale, or build it from parts",
                              width, height, maxSide));
}

} // namespace

Cutout Cutout::render(std::string_view markup, double scale, int maxSide)
{
    // At any scale the shapes' edges fall between two pixels, never across one.
    const Rect shapes = inWholePoints(measureSvg(markup));
    const double columns = std::ceil(shapes.width * scale);
    const double rows = std::ceil(shapes.height * scale);
    // The size of a pixel in points, which may differ a little between the axes. At a scale of
    // 1.25, 10 points take 13 columns, so a pixel is 10/13 of a point wide and not 0.8.
    const Point pixel{shapes.width / columns, shapes.height / rows};

    // A blur spreads beyond the shapes by an amount that only drawing them tells.
    for (int margin = markup.find("<filter") == std::string_view::npos ? 2 * CLEAR_BORDER : 64;; margin *= 3) {
        const double width = columns + 2 * margin;
        const double height = rows + 2 * margin;
        // Checked before the sizes become ints, and written so that a NaN fails too. It also ends
        // the loop, as the margin triples each time.
        if (!(width * height <= MOST_PIXELS_DRAWN) || std::max(width, height) > LONGEST_SIDE_DRAWN)
            failAsTooLarge(width, height, maxSide);
        // The margin is a whole number of pixels, so the edges of the shapes stay on the pixel
        // grid.
        const Rect area = shapes.inflated(margin * pixel.x, margin * pixel.y);
        const Bitmap whole = renderSvg(markup, area, {int(width), int(height)});

        const std::optional<Box> paint = paintedBox(whole);
        if (!paint)
            return {Bitmap({1, 1}), {}};
        // Leaves room for a border on both sides before it is known whether they get one: with a
        // limit of 2048 the paint may take 2044.
        if (std::max(paint->size().width, paint->size().height) + 2 * CLEAR_BORDER > maxSide)
            failAsTooLarge(paint->size().width, paint->size().height, maxSide - 2 * CLEAR_BORDER);
        // Paint this near the edge may have been cut off by it, so it is drawn again. Passing this
        // test also gives `withBorders` the room it needs.
        if (std::min({paint->left, paint->top, whole.size.width - paint->right, whole.size.height - paint->bottom}) <
            CLEAR_BORDER)
            continue;

        const Box box = withBorders(whole, *paint);
        // The frame is the box taken back from pixels to points, so it includes the clear borders.
        return {crop(whole, box),
                {area.x + box.left * pixel.x, area.y + box.top * pixel.y, box.size().width * pixel.x,
                 box.size().height * pixel.y}};
    }
}

HitMask Cutout::hitMask() const
{
    // 100 points make 13 cells and 2000 make 96, the most allowed. There are never more cells than
    // pixels, so no cell goes without a pixel.
    const auto cellsAlong = [](double points, int pixels) {
        return std::min(int(std::clamp(std::ceil(points / MASK_CELL_POINTS), 1.0, MOST_MASK_CELLS)), pixels);
    };
    const auto [width, height] = bitmap.size;
    const Size cells{cellsAlong(frame.width, width), cellsAlong(frame.height, height)};

    std::vector<int> strongest(std::size_t(cells.width) * cells.height);
    for (int y = 0; y < height; ++y) {
        int* row = &strongest[std::size_t(y * cells.height / height) * cells.width];
        for (int cell = 0, x = 0; cell < cells.width; ++cell) {
            // `x` runs on from cell to cell, so each pixel is seen once. With 10 pixels in 3 cells
            // the cells end at 3, 6 and 10.
            for (const int end = (cell + 1) * width / cells.width; x < end; ++x)
                row[cell] = std::max(row[cell], alphaAt(bitmap, x, y));
        }
    }

    // A drawing whose strongest cell is 255 gets 24; one that reaches only 20 gets 10, so its
    // stronger parts still take touches.
    const int threshold = std::min(TOUCHABLE_ALPHA, std::ranges::max(strongest) / 2);
    HitMask mask{cells};
    for (const int alpha : strongest)
        mask.painted.push_back(alpha > threshold);
    return std::count(mask.painted.begin(), mask.painted.end(), false) > 0 ? mask : HitMask{};
}

} // namespace lunko::tools
