/*
 * Measures, hit-tests and paints blocks of text with Pango and Cairo. Each public method lays the
 * block out afresh through layOut, which splits it at line breaks into paragraphs with a Pango
 * layout each, so that sizes, carets and pixels agree. Nothing is kept between calls. Byte indices
 * refer to the block's whole text, while Pango's count from the start of a paragraph, and
 * Paragraph holds what is needed to convert between them.
 */
#include "host/common/PangoTextEngine.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig reaches what it keeps through offsets, which the leak checker cannot follow.
extern "C" __attribute__((visibility("default"), weak)) const char* __lsan_default_suppressions()
{
    // A suppression matches by function, source file or module name, so this silences leaks whose
    // stack passes through the library.
    return "leak:libfontconfig\n";
}
#endif

namespace lunko::host {
namespace {

// A unique_ptr that frees a C object with the function named in its type. The deleter has no
// state, so the pointer stays as small as a plain one.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* value) { release(value); })>;

using Context = Owned<PangoContext, g_object_unref>;
using Layout = Owned<PangoLayout, g_object_unref>;

Context makeContext(const TextFormat& format)
{
    Context context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    // Without hinting or rounded positions, glyphs keep their proportions at each scale. paint
    // depends on this, as it stretches a layout made in the block's units to the bitmap's pixels.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_base_dir(context.get(), format.isRightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

    // The Arabic face has no Latin letters, so right-to-left text finds those in the next.
    const bool isSlab = format.font.starts_with("Rokkitt");
    // Pango tries the families from left to right for each character. Right-to-left text outside
    // the slab face ends up with "Noto Sans Arabic,DejaVu Sans"; the slab list already names an
    // Arabic face second.
    std::string families = isSlab ? "Roboto Slab,Noto Sans Arabic" : "DejaVu Sans";
    if (format.isRightToLeft && !isSlab)
        families.insert(0, "Noto Sans Arabic,");

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    const bool isBold = format.isBold || format.font.ends_with("Bold");
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in pixels, not points, and in Pango's units of 1/1024: a size of 20
    // becomes 20480. Sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font.get(), std::max(format.size, 1.0) * PANGO_SCALE);
    pango_context_set_font_description(context.get(), font.get());
    return context;
}

/// The Arabic face asks for lines of more than twice its size, which would run out of boxes made for Latin text.
void setLineHeight(PangoLayout& layout, const TextFormat& format)
{
    // A size of 20 gives lines of 25, or of 29 for right-to-left text. The height is absolute, so
    // lines stay equally tall even when a fallback face is used, and caretAt counts on that.
    const double height = format.size * (format.isRightToLeft ? 1.45 : 1.25);
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // The list takes over the attribute, and the layout takes its own reference to the list, so
    // only the list is released here.
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(pango_units_from_double(height)));
    pango_layout_set_attributes(&layout, attributes.get());
}

Rect toRect(const PangoRectangle& units, Point origin)
{
    return {origin.x + pango_units_to_double(units.x), origin.y + pango_units_to_double(units.y),
            pango_units_to_double(units.width), pango_units_to_double(units.height)};
}

// One line-break-delimited piece of the block. The origin is where its layout is drawn and the
// bounds are its logical extents, both in the block's coordinates.
struct Paragraph {
    Layout layout;
    std::size_t start; ///< Its bytes in the block's text.
    std::size_t length;
    Point origin;
    Rect bounds;
};

Paragraph layOutParagraph(PangoContext& context, const TextBlock& block, std::size_t start, std::size_t end, double top)
{
    // In "ab\r\ncd" the first paragraph starts at 0 with a length of 2, and the second starts at
    // 4: neither the carriage return nor the newline counts towards a length.
    std::string_view text = std::string_view(block.text).substr(start, end - start);
    if (text.ends_with('\r'))
        text.remove_suffix(1);

    Layout layout(pango_layout_new(&context));
    // Pango needs valid UTF-8. Bad bytes are replaced by a longer mark, so the layout's text can
    // outgrow the paragraph's own bytes; byteIndexAt therefore limits its result.
    const Owned<gchar, g_free> validText(g_utf8_make_valid(text.data(), gssize(text.size())));
    pango_layout_set_text(layout.get(), validText.get(), -1);
    setLineHeight(*layout, block.format);
    // Keeps the base direction from the format instead of letting the first strong letter choose
    // it.
    pango_layout_set_auto_dir(layout.get(), false);
    // Breaks between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(), block.wraps ? pango_units_from_double(block.width) : -1);

    // The order must follow the values of the format's align, which serves both as an index here
    // and as a factor below.
    constexpr PangoAlignment ALIGNMENTS[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    const int alignment = static_cast<int>(block.format.align);
    pango_layout_set_alignment(layout.get(), ALIGNMENTS[alignment]);

    PangoRectangle extents;
    pango_layout_get_extents(layout.get(), nullptr, &extents);
    // Pango aligns only what it wraps.
    const double unalignedRoom = block.wraps ? 0 : std::max(0.0, block.width - pango_units_to_double(extents.width));
    // With 100 of spare room, the alignments 0, 1 and 2 start at 0, 50 and 100. Text wider than
    // the block has no spare room and starts at 0.
    const Point origin{unalignedRoom * alignment / 2, top};
    // The size is taken after the carriage return was dropped.
    return {std::move(layout), start, text.size(), origin, toRect(extents, origin)};
}

bool isAscii(std::string_view text)
{
    // The bytes are read as unsigned, since a signed char would make those from 0x80 up negative
    // and pass them.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

/// At least one, top down.
std::vector<Paragraph> layOut(TextBlock block)
{
    // An English text in an Arabic field would otherwise have its last punctuation mark in front.
    if (isAscii(block.text))
        block.format.isRightToLeft = false;
    // The context may go when this function returns, because each layout holds its own reference
    // to it.
    const Context context = makeContext(block.format);
    std::vector<Paragraph> paragraphs;
    double top = 0;
    // The start may equal the size, so an empty text still gives one paragraph and "a\n" gives
    // two, the second empty. That leaves a line for the caret after a final newline.
    for (std::size_t start = 0; start <= block.text.size();) {
        const std::size_t end = std::min(block.text.find('\n', start), block.text.size());
        paragraphs.push_back(layOutParagraph(*context, block, start, end, top));
        top = paragraphs.back().bounds.bottom() + block.format.paragraphSpacing;
        start = end + 1;
    }
    return paragraphs;
}

/// The first that matches, or else the last.
const Paragraph& findParagraph(const std::vector<Paragraph>& paragraphs, auto matches)
{
    // The search stops short of the last paragraph, so finding nothing yields that one. The list
    // must not be empty, which layOut ensures.
    return *std::find_if(paragraphs.begin(), paragraphs.end() - 1, matches);
}

/// From Cairo's 0xAARRGGBB words to the bytes R, G, B, A.
void reorderChannels(Bitmap& bitmap)
{
    for (std::size_t offset = 0; offset < bitmap.pixels.size(); offset += 4) {
        std::uint8_t* pixel = &bitmap.pixels[offset];
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        // Shifting the whole word works for either byte order: 0xFF102030 becomes 10, 20, 30, FF.
        // The colours stay multiplied by alpha, as Cairo stores them.
        for (const int shift : {16, 8, 0, 24})
            *pixel++ = std::uint8_t(word >> shift);
    }
}

} // namespace

Rect PangoTextEngine::measure(const TextBlock& block)
{
    const std::vector<Paragraph> paragraphs = layOut(block);
    Rect lines;
    for (const Paragraph& paragraph : paragraphs)
        lines = lines.united(paragraph.bounds);
    // The height runs from the block's top to the last paragraph's bottom, so it includes the
    // spacing between paragraphs but none after the last.
    return {lines.x, 0, lines.width, paragraphs.back().bounds.bottom()};
}

Rect PangoTextEngine::caretAt(const TextBlock& block, std::size_t byteIndex)
{
    const std::vector<Paragraph> paragraphs = layOut(block);
    // In "ab\ncd", index 2 is the end of the first paragraph and index 3 the start of the second.
    // An index past the text falls to the last paragraph, where the limit below puts it at the
    // end.
    const Paragraph& paragraph =
        findParagraph(paragraphs, [&](const Paragraph& each) { return byteIndex <= each.start + each.length; });
    PangoLayout* layout = paragraph.layout.get();
    const int index = int(std::min(byteIndex - paragraph.start, paragraph.length));
    PangoRectangle caret{};
    pango_layout_get_cursor_pos(layout, index, &caret, nullptr);

    // Pango's caret is as tall as the face would like its lines to be.
    int line = 0;
    pango_layout_index_to_line_x(layout, index, false, &line, nullptr);
    // Lines are equally tall, so a paragraph of three lines and a height of 75 gives 25, and its
    // third line starts 50 down.
    const double height = paragraph.bounds.height / pango_layout_get_line_count(layout);
    return {toRect(caret, paragraph.origin).x, paragraph.bounds.y + line * height, 0, height};
}

std::size_t PangoTextEngine::byteIndexAt(const TextBlock& block, Point point)
{
    const std::vector<Paragraph> paragraphs = layOut(block);
    // A point above the text falls in the first paragraph, and one in the gap between two
    // paragraphs in the lower.
    const Paragraph& paragraph =
        findParagraph(paragraphs, [&](const Paragraph& each) { return point.y < each.bounds.bottom(); });
    // Beneath the last line, a point still counts for its place along that line.
    const Point local = Point{point.x, std::min(point.y, paragraph.bounds.bottom() - 1)} - paragraph.origin;

    int index = 0;
    int charactersOn = 0;
    pango_layout_xy_to_index(paragraph.layout.get(), pango_units_from_double(local.x), pango_units_from_double(local.y),
                             &index, &charactersOn);
    const char* text = pango_layout_get_text(paragraph.layout.get());
    // Pango gives the character hit and, for a point on its far half, how many characters to step
    // over. Those are turned into bytes: from index 1, one step over a two-byte letter gives 3.
    const std::size_t offset = g_utf8_offset_to_pointer(text + index, charactersOn) - text;
    return paragraph.start + std::min(offset, paragraph.length);
}

Bitmap PangoTextEngine::paint(const TextBlock& block, const Rect& area, Size size)
{
    Bitmap bitmap(size);
    // Cairo draws straight into the bitmap's memory, at four bytes a pixel with no padding between
    // rows, so the pixels must stay in place until the surface is finished.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, size.width, size.height, 4 * size.width));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));

    // The colour is 0xRRGGBB: 0xFF8000 gives 1, about 0.5, and 0.
    const auto channel = [&](int shift) { return (block.format.color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgb(canvas.get(), channel(16), channel(8), channel(0));
    // An area 100 wide on a bitmap 200 wide is drawn at twice its size. The area must have a width
    // and a height, as both are divisors.
    cairo_scale(canvas.get(), size.width / area.width, size.height / area.height);
    for (const Paragraph& paragraph : layOut(block)) {
        // Shifted so that the area's corner lands on the bitmap's; what lies outside the area is
        // clipped by the surface.
        cairo_move_to(canvas.get(), paragraph.origin.x - area.x, paragraph.origin.y - area.y);
        pango_cairo_show_layout(canvas.get(), paragraph.layout.get());
    }
    // Finishes pending drawing, so that the pixels are complete before their channels are
    // reordered.
    cairo_surface_finish(surface.get());
    reorderChannels(bitmap);
    return bitmap;
}

} // namespace lunko::host
