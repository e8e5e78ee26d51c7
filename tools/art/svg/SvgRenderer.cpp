/*
 * Measures and draws SVG markup through librsvg and Cairo. Both ways in wrap the markup in an svg
 * element whose viewBox picks the area and whose width and height pick the pixels, then hand it to
 * librsvg. Library errors come out as a Mistake, without a position in any source.
 */
#include "tools/art/svg/SvgRenderer.h"

#include "tools/art/SourceError.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <utility>

namespace lunko::tools {

namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error and frees it even when throwing, so each error may be passed only
// once. Null means success.
void check(GError* error)
{
    if (const std::unique_ptr<GError, decltype(&g_error_free)> held{error, g_error_free})
        throw Mistake(fmt::format("it cannot be drawn: {}", held->message));
}

Handle load(std::string_view markup, const Rect& area, Size size)
{
    // With no aspect ratio kept, width and height scale apart: an area of 10 by 20 on a bitmap of
    // 40 by 40 is stretched 4 times across and 2 times down.
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                        R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                                        size.width, size.height, area.x, area.y, area.width, area.height, markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    check(error);
    return handle;
}

} // namespace

Rect measureSvg(std::string_view markup)
{
    // The viewport matches the size and viewBox given to load, so one pixel is one unit and the
    // result needs no conversion.
    const RsvgRectangle viewport{0, 0, 16, 16};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(load(markup, {0, 0, 16, 16}, {16, 16}).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Bitmap renderSvg(std::string_view markup, const Rect& area, Size size)
{
    const Handle handle = load(markup, area, size);
    Bitmap bitmap(size);
    // Cairo draws straight into the bitmap's memory, so the bitmap must outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   size.width, size.height, 4 * size.width);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(size.width), double(size.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before the check, which may throw, and before the pixels are read.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    check(error);

    // Cairo puts blue first.
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4)
        std::swap(bitmap.pixels[pixel], bitmap.pixels[pixel + 2]);
    return bitmap;
}

std::string svgRendererVersion()
{
    return fmt::format("{} {}", LIBRSVG_VERSION, cairo_version_string());
}

} // namespace lunko::tools
