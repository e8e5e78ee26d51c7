/*
 * Compiles an SVG sheet into the encoded bytes of a SheetFile. Every drawing is first turned into
 * self-contained markup, and that text, with its id and scale, forms the cache key. On a miss the
 * drawings are rendered in parallel, laid out in cells on atlas pages, and copied in with their
 * edges extended. The three vectors of drawings, cutouts and cells share one index, as do the
 * places of the layout, so their order must stay the same throughout.
 */
#include "tools/art/svg/SheetCompiler.h"

#include "runtime/armature/SheetFile.h"
#include "tools/art/SourceError.h"
#include "tools/art/svg/AtlasLayout.h"
#include "tools/art/svg/Cutout.h"
#include "tools/art/svg/Markup.h"
#include "tools/art/svg/SvgRenderer.h"
#include "tools/common/Parallel.h"

#include <fmt/core.h>

#include <algorithm>

namespace lunko::tools {

namespace {

/// Part of the cache's key: change it with anything that changes the bytes of a compiled sheet.
constexpr std::string_view RECIPE_VERSION = "1";

/// Each drawing has a cell of whole 8-pixel blocks, and repeats its edge pixels out to the cell's rim, at least half a
/// block away. Down to the third mipmap, no sample within a drawing then takes anything from a neighbour.
constexpr int BLOCK = 8;
constexpr int GUTTER = BLOCK / 2;

struct DrawingSource {
    std::string id;
    const SvgElement* element;
    double scale;
    std::string markup;
};

Size cellFor(Size size)
{
    // Adds the gutter on both sides, then rounds up to a whole block: 10 pixels become (10 + 8 +
    // 7) / 8 * 8 = 24, and 8 become 16.
    const auto side = [](int pixels) { return (pixels + 2 * GUTTER + BLOCK - 1) / BLOCK * BLOCK; };
    return {side(size.width), side(size.height)};
}

void fillCell(Bitmap& page, const AtlasLayout::Place& place, const Bitmap& drawing)
{
    const auto [width, height] = drawing.size;
    const Size cell = cellFor(drawing.size);
    for (int y = 0; y < cell.height; ++y) {
        // Clamping repeats the nearest edge row: with a gutter of 4, cell rows 0 to 4 all read
        // drawing row 0, and rows past the bottom read the last one. The columns below work
        // likewise.
        const std::uint8_t* row = &drawing.pixels[std::size_t{4} * width * std::clamp(y - GUTTER, 0, height - 1)];
        std::uint8_t* out = &page.pixels[4 * (std::size_t(place.y + y) * page.size.width + place.x)];
        for (int x = 0; x < cell.width; ++x)
            std::copy_n(row + 4 * std::clamp(x - GUTTER, 0, width - 1), 4, out + 4 * x);
    }
}

SheetFile paintSheet(const SvgDocument& document, const std::vector<DrawingSource>& drawings)
{
    std::vector<Cutout> cutouts(drawings.size());
    std::vector<Size> cells(drawings.size());
    // Each call writes only to the slots of its own index, in vectors already at full size, so the
    // calls need no lock.
    parallelFor(drawings.size(), [&](std::size_t index) {
        const DrawingSource& drawing = drawings[index];
        try {
            cutouts[index] = Cutout::render(drawing.markup, drawing.scale, SheetFile::MAX_PAGE_SIDE - 2 * GUTTER);
        } catch (const Mistake& mistake) {
            // The renderer's Mistake knows no position, so it is given the drawing's id and line
            // here.
            document.fail(*drawing.element, fmt::format("drawing '{}': {}", drawing.id, mistake.what()));
        }
        cells[index] = cellFor(cutouts[index].bitmap.size);
    });

    const AtlasLayout layout = AtlasLayout::of(cells, SheetFile::MAX_PAGE_SIDE);
    std::vector<Bitmap> pages(layout.pages.begin(), layout.pages.end());
    SheetFile file;
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const Cutout& cutout = cutouts[index];
        const AtlasLayout::Place& place = layout.places[index];
        fillCell(pages[place.page], place, cutout.bitmap);
        // The entry points at the drawing itself, inside the gutter, not at its cell.
        const Rect texels{double(place.x + GUTTER), double(place.y + GUTTER), double(cutout.bitmap.size.width),
                          double(cutout.bitmap.size.height)};
        file.entries.push_back({drawings[index].id, place.page, cutout.frame, texels, cutout.hitMask()});
    }
    for (const Bitmap& page : pages)
        file.pages.push_back(SheetFile::Page::of(page));
    return file;
}

} // namespace

std::string compileSheet(const SourceFile& file, SourceFinder& sources, const BuildCache& cache)
{
    const SvgDocument& document = sources.tree().svg(file);
    std::vector<DrawingSource> drawings;
    std::string contents;
    for (const auto& [id, element] : document.drawings()) {
        const DrawingSource& drawing = drawings.emplace_back(
            DrawingSource{id, element, document.scaleOf(*element), markupOf(document, *element, sources)});
        contents += fmt::format("{}\n{}\n{}\n", id, drawing.scale, drawing.markup);
    }
    // The encoding of an empty SheetFile is in the key, so a format change that shows there makes
    // old entries miss.
    return cache.obtain({RECIPE_VERSION, SheetFile().encode(), svgRendererVersion(), contents},
                        [&] { return paintSheet(document, drawings).encode(); });
}

} // namespace lunko::tools
