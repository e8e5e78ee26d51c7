/*
 * Composes a page from two layers. Bitmaps are drawn into `_bitmap` at once, while labels and
 * lines gather as SVG in `_markup`, which `finish` renders and lays on top. Marks therefore cover
 * pasted cells whatever the order of the calls.
 */
#include "tools/art/preview/Picture.h"

#include "host/raster/Rasterizer.h"
#include "tools/art/svg/SvgDocument.h"
#include "tools/art/svg/SvgRenderer.h"

#include <fmt/core.h>

namespace lunko::tools {

namespace {

constexpr int TALLEST = 30000;

void drawOver(Bitmap& target, Bitmap bitmap, Point at)
{
    const Drawing drawing = Drawing::of(std::make_shared<const Texture>(std::move(bitmap)));
    DrawList list;
    list.add(drawing, Matrix::compose(at), 1);
    host::Rasterizer().draw(list, target);
}

} // namespace

Picture::Picture(Size size)
{
    // Checked before the bitmap is made, so that an oversized page fails with advice and not by
    // running out of memory.
    if (size.height > TALLEST)
        throw std::runtime_error("the picture would be too large: ask for fewer animations or frames");
    _bitmap = host::Rasterizer().render({}, size, PAPER);
}

void Picture::paste(const Bitmap& bitmap, int x, int y)
{
    drawOver(_bitmap, bitmap, {double(x), double(y)});
}

void Picture::label(std::string_view text, Point at, int fontSize, bool isBold)
{
    // The text is escaped, as a name with `<` or `&` in it would otherwise break the markup of the
    // whole page.
    _markup += fmt::format(R"(<text x="{}" y="{}" font-size="{}" font-weight="{}">{}</text>)", at.x, at.y, fontSize,
                           isBold ? "bold" : "normal", escapeXml(text));
}

void Picture::line(Point from, Point to)
{
    _markup += fmt::format(R"(<path d="M{} {}L{} {}" stroke="#{:06x}"/>)", from.x, from.y, to.x, to.y, MARK);
}

void Picture::cross(Point at)
{
    line(at - Point{5, 0}, at + Point{5, 0});
    line(at - Point{0, 5}, at + Point{0, 5});
}

Bitmap Picture::finish() const
{
    const std::string markup = fmt::format(R"(<g font-family="DejaVu Sans" fill="#{:06x}">{}</g>)", INK, _markup);
    const Size size = _bitmap.size;
    // Draws on a copy, so the page can be added to and finished again.
    Bitmap whole = _bitmap;
    drawOver(whole, renderSvg(markup, {0, 0, double(size.width), double(size.height)}, size), {});
    return whole;
}

} // namespace lunko::tools
