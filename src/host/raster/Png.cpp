/*
 * Reads and writes PNG files through libpng's simplified interface. A bitmap's colours are
 * multiplied by their alpha while those in a PNG are not, so both directions convert them. A
 * failure in the library becomes an exception.
 */
#include "host/raster/Png.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace lunko::host {

namespace {

constexpr png_uint_32 MAX_SIDE = 16384;

// Frees what libpng holds on every way out, exceptions included. A copy would free the same memory
// twice, so there is none.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

/// Replaces each colour value of the translucent pixels with `convert(value, alpha)`.
void convertColors(std::vector<std::uint8_t>& pixels, int (*convert)(int, int))
{
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int alpha = pixels[pixel + 3];
        // Opaque pixels are skipped, since both conversions would leave them as they are.
        for (std::size_t value = pixel; alpha < 255 && value < pixel + 3; ++value)
            pixels[value] = std::uint8_t(convert(pixels[value], alpha));
    }
}

} // namespace

Bitmap readPng(const std::string& file)
{
    PngImage image;
    const auto require = [&](bool isRead, const char* problem) {
        if (!isRead)
            throw std::runtime_error(fmt::format("cannot read {}: {}", file, problem));
    };
    // The message is passed as a pointer into the image, so its text is read only after the call
    // has written it.
    require(png_image_begin_read_from_file(&image, file.c_str()), image.message);
    // Known from the header, before memory for the pixels is taken.
    require(std::max(image.width, image.height) <= MAX_SIDE, "it is too large");

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap({int(image.width), int(image.height)});
    require(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image.message);
    // Adding 127 rounds to the nearest: 200 at an alpha of 128 gives 25727 / 255 = 100.
    convertColors(bitmap.pixels, [](int value, int alpha) { return (value * alpha + 127) / 255; });
    return bitmap;
}

void writePng(const std::string& file, const Bitmap& bitmap)
{
    std::vector<std::uint8_t> pixels = bitmap.pixels;
    // The way back is not exact: 100 at an alpha of 128 gives 25564 / 128 = 199. The limit catches
    // colours greater than their alpha, and an alpha of 0 must not be divided by.
    convertColors(pixels,
                  [](int value, int alpha) { return alpha ? std::min(255, (value * 255 + alpha / 2) / alpha) : 0; });

    PngImage image;
    image.width = bitmap.size.width;
    image.height = bitmap.size.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file, static_cast<const char*>(image.message)));
}

} // namespace lunko::host
