/*
 * Lays out the drawings of a sheet on one labelled page and adds up the memory of their textures.
 * `cellFor` settles zoom and size, `arrange` sorts the cells and places them, and only then can
 * the page be made, because its height comes from there. The cells point into the sheet, which
 * must stay alive and unchanged meanwhile.
 */
#include "tools/art/preview/DrawingSheet.h"

#include "host/raster/Rasterizer.h"
#include "tools/art/preview/Picture.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace lunko::tools {

namespace {

constexpr int GAP = 8;
constexpr int INSET = 8;
constexpr int HEADING = 28;
constexpr int CAPTION = 34;
constexpr double LETTER_WIDTH = 8.5;
constexpr int NARROWEST = 90;

struct Cell {
    const std::string* id;
    const Drawing* drawing;
    double zoom;
    Size size;
    int x = 0;
    int y = 0;
};

/// At its true size unless that is too large to see beside the others.
Cell cellFor(const std::string& id, const Drawing& drawing, int pageWidth)
{
    const Rect& frame = drawing.frame;
    // Keeps a drawing within about half the page's width and a quarter of that width in height. On
    // a page of 1000, a frame 936 wide and not too high gets (500 - 32) / 936 = 0.5.
    const double zoom =
        std::min({1.0, (pageWidth / 2.0 - 2 * (GAP + INSET)) / frame.width, pageWidth / 4.0 / frame.height});
    const int width = std::max({int(frame.width * zoom) + 2 * INSET, int(double(id.size()) * LETTER_WIDTH), NARROWEST});
    return {&id, &drawing, zoom, {width, int(frame.height * zoom) + 2 * INSET}};
}

/// Puts the cells in rows, the tallest first, and returns the height that they take.
int arrange(std::vector<Cell>& cells, int pageWidth)
{
    // Heights are compared in steps of 64 pixels: 130 and 190 both give 2, so these cells count as
    // equal and the stable sort keeps them in the sheet's order.
    std::ranges::stable_sort(cells, std::greater{}, [](const Cell& cell) { return cell.size.height / 64; });
    int x = GAP;
    int y = HEADING;
    int bottom = y;
    for (Cell& cell : cells) {
        if (x + cell.size.width + GAP > pageWidth) {
            x = GAP;
            // `bottom` already includes the captions of the tallest cell above, so rows cannot
            // overlap.
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.size.width + GAP;
        bottom = std::max(bottom, y + cell.size.height + CAPTION + GAP);
    }
    return bottom;
}

} // namespace

Bitmap renderDrawingSheet(const Sheet& sheet, int width)
{
    std::vector<Cell> cells;
    for (const auto& [id, drawing] : sheet.drawings)
        cells.push_back(cellFor(id, drawing, width));
    Picture picture({width, arrange(cells, width)});
    picture.label(fmt::format("{} drawings, {:.1f} MB of textures", cells.size(), megabytesOf(sheet)), {GAP, 19}, 15);

    host::Rasterizer rasterizer;
    for (const Cell& cell : cells) {
        const Rect& frame = cell.drawing->frame;
        const Rect box{0, 0, double(cell.size.width), double(cell.size.height)};
        // The frame is centred, not the pivot. In a box of 100 by 100, a frame centred on (10,
        // -20) at zoom 1 puts the pivot at (40, 70). It may also land outside the box, and then
        // gets no cross.
        const Point centered = box.center() - frame.center() * cell.zoom;
        const Point pivot{std::round(centered.x), std::round(centered.y)};
        DrawList list;
        list.add(*cell.drawing, Matrix::compose(pivot, {cell.zoom, cell.zoom}), 1);
        picture.paste(rasterizer.render(list, cell.size, Picture::BACKDROP), cell.x, cell.y);

        const Point corner{double(cell.x), double(cell.y)};
        if (box.contains(pivot))
            picture.cross(corner + pivot);
        picture.label(*cell.id, corner + Point{0, box.height + 15}, 13, true);
        const std::string zoom = cell.zoom < 1 ? fmt::format(" at {:.0f}%", cell.zoom * 100) : "";
        picture.label(fmt::format("{:.0f}×{:.0f}{}", frame.width, frame.height, zoom),
                      corner + Point{0, box.height + 29}, 11);
    }
    return picture.finish();
}

double megabytesOf(const Sheet& sheet)
{
    std::set<const Texture*> textures;
    double bytes = 0;
    for (const auto& [id, drawing] : sheet.drawings) {
        // Drawings may share a texture, so each is counted once, at 4 bytes a pixel: 1024 by 1024
        // adds about 4.2 MB.
        if (textures.insert(drawing.texture.get()).second)
            bytes += 4.0 * drawing.texture->size().width * drawing.texture->size().height;
    }
    return bytes / 1e6;
}

} // namespace lunko::tools
