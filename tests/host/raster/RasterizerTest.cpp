/*
 * Holds the rasterizer against a slow reference that computes each pixel by itself, and checks
 * that pictures survive a PNG file. patches() makes the source pictures, and sampleBilinear() with
 * pixelAt() says what a placed picture should look like at a point. Colours are premultiplied by
 * their alpha throughout, which the blending formula relies on.
 */
#include "host/raster/Rasterizer.h"

#include "host/raster/Png.h"
#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <random>

namespace lunko::host {
namespace {

using ::testing::ElementsAre;
using Channels = std::array<double, 4>;

/// Runs of random colours, some translucent, as flat art has them.
Bitmap patches(Size size)
{
    // The fixed seed gives the same picture in each run, so a failure can be repeated.
    std::mt19937 random(7);
    Bitmap bitmap(size);
    std::array<std::uint8_t, 4> color{};
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
        if (random() % 9 == 0) {
            // 255 is listed twice, so about half of the colours drawn are opaque.
            const unsigned alpha = std::array{0U, 120U, 255U, 255U}[random() % 4];
            // No channel may exceed alpha in a premultiplied colour. The loop fills the alpha byte
            // too, which is then overwritten.
            for (std::uint8_t& channel : color)
                channel = std::uint8_t(random() % (alpha + 1));
            color[3] = std::uint8_t(alpha);
        }
        std::ranges::copy(color, &bitmap.pixels[pixel]);
    }
    return bitmap;
}

Channels pixelAt(const Bitmap& bitmap, int x, int y)
{
    // Points beyond the border take the nearest edge pixel, so sampling near an edge doesn't fade
    // into nothing.
    const std::uint8_t* bytes = &bitmap.pixels[4 * (std::clamp(y, 0, bitmap.size.height - 1) * bitmap.size.width +
                                                    std::clamp(x, 0, bitmap.size.width - 1))];
    return {double(bytes[0]), double(bytes[1]), double(bytes[2]), double(bytes[3])};
}

/// The textbook way, one pixel at a time.
Channels sampleBilinear(const Bitmap& bitmap, Point at)
{
    Channels sum{};
    // Pixel centres lie at halves. For x = 3.2 the neighbours are pixels 2 and 3, with centres at
    // 2.5 and 3.5 and weights of 0.3 and 0.7, which add up to 1.
    for (const int y : {int(std::floor(at.y - 0.5)), int(std::floor(at.y + 0.5))}) {
        for (const int x : {int(std::floor(at.x - 0.5)), int(std::floor(at.x + 0.5))}) {
            const double weight = (1 - std::abs(x + 0.5 - at.x)) * (1 - std::abs(y + 0.5 - at.y));
            for (std::size_t channel = 0; channel < 4; ++channel)
                sum[channel] += weight * pixelAt(bitmap, x, y)[channel];
        }
    }
    return sum;
}

TEST(Rasterizer, EveryFastPathDrawsWhatPlainBilinearSamplingWould)
{
    const Bitmap source = patches({40, 30});
    const Drawing drawing = Drawing::of(std::make_shared<const Texture>(source));
    // The placings are a move by whole pixels, enlarging, shrinking, mirroring with a tint, turns
    // by 37 and by 90, and a slant. Some reach beyond the frame, so clipping is tried as well.
    const struct {
        Matrix placing;
        double alpha = 1;
        Color tint = WHITE;
    } cases[] = {
        {Matrix::compose({5, 7})},
        {Matrix::compose({-20.3, -9.6}, {2.7, 3.1})},
        {Matrix::compose({3.2, 4.9}, {0.6, 0.7}), 0.4},
        {Matrix::compose({70.4, 50.2}, {-1.5, -1.2}), 0.8, 0xFF8020},
        {Matrix::compose({30.1, -10.3}, {1.3, 1.6}, 37)},
        {Matrix::compose({50.2, 3.3}, {1, 1}, 90)},
        {Matrix{1, 0, 0.5, 1, 2.1, 3.2}},
    };
    for (const auto& [placing, alpha, tint] : cases) {
        DrawList list;
        list.add(drawing, placing, alpha, tint);
        const Bitmap frame = Rasterizer().render(list, {64, 48}, 0x404040);

        double worst = 0;
        for (int index = 0; index < 64 * 48; ++index) {
            const int column = index % 64;
            const int row = index / 64;
            // Each frame pixel's centre is taken back into the picture. The placing must have an
            // inverse, as it is used unchecked; a point outside the picture leaves only the
            // background.
            const Point at = placing.inverted()->map(Point{column + 0.5, row + 0.5});
            const Channels paint = drawing.frame.contains(at) ? sampleBilinear(source, at) : Channels{};
            for (int channel = 0; channel < 3; ++channel) {
                // The paint carries its alpha already, so only the background is scaled by what
                // remains. An opaque 200 at alpha 0.4 gives 200 * 0.4 + 64 * 0.6 = 118.4. The
                // shift picks red, green and blue of the tint in turn.
                const double expected = paint[channel] * alpha * (tint >> (16 - 8 * channel) & 0xFF) / 255 +
                                        0x40 * (1 - paint[3] * alpha / 255);
                worst = std::max(worst, std::abs(pixelAt(frame, index % 64, index / 64)[channel] - expected));
            }
        }
        // Only the worst channel in the frame counts, and it may be off by less than 3.5 steps out
        // of 255, which leaves room for rounding.
        EXPECT_LT(worst, 3.5) << "placed at " << placing.tx << ", " << placing.ty;
    }
}

TEST(Rasterizer, AbuttingQuadsCoverEachPixelOnceAndSenselessOnesNone)
{
    DrawList list;
    // The two quads meet at 2.5, the very centre of pixel 2. Half-transparent white on black gives
    // 128; a pixel covered twice would come out near 191, and one left out would stay 0.
    list.add({.frame = {0, 0, 2.5, 1}}, {}, 0.5);
    // The huge width must be clipped to the frame, as 1e20 fits in no integer.
    list.add({.frame = {2.5, 0, 1e20, 1}}, {}, 0.5);
    // A quad without height and one placed at no number must paint nothing. They are opaque, so
    // any trace of them would show as 255.
    list.add({.frame = {0, 0, 4, 1}}, Matrix::compose({}, {0, 1}), 1);
    list.add({.frame = {0, 0, 4, 1}}, Matrix::compose({std::nan(""), 0}), 1);
    const Bitmap frame = Rasterizer().render(list, {4, 1});
    for (int x = 0; x < 4; ++x)
        EXPECT_THAT(pixelAt(frame, x, 0), ElementsAre(128, 128, 128, 255));
}

TEST(Rasterizer, ASmallCopyIsAveragedAndATextureIsUnpackedOnceARevision)
{
    int paintings = 0;
    const auto paintStripes = [&] {
        ++paintings;
        auto bitmap = std::make_shared<Bitmap>(Size{64, 64});
        // A step of 16 bytes is four pixels, so one column in four is white and the rest stay
        // transparent.
        for (std::size_t byte = 0; byte < bitmap->pixels.size(); byte += 4 * 4)
            std::fill_n(&bitmap->pixels[byte], 4, 255);
        return bitmap;
    };
    const auto texture = std::make_shared<Texture>(Size{64, 64}, paintStripes, Texture::Filter::Mipmapped);
    DrawList list;
    // At an eighth of the size, each pixel stands for 8 by 8 of the texture, of which a quarter is
    // white: 255 / 4 is about 64. Picking single pixels would miss or overrate the stripes.
    list.add(Drawing::of(texture), Matrix::compose({}, {0.125, 0.125}), 1);

    Rasterizer rasterizer;
    rasterizer.render(list, {8, 8});
    EXPECT_NEAR(pixelAt(rasterizer.render(list, {8, 8}), 4, 4)[0], 64, 1);
    // Two renderings by the same rasterizer have asked for the pixels once; only invalidate()
    // makes it ask again.
    EXPECT_EQ(paintings, 1);
    texture->invalidate();
    rasterizer.render(list, {8, 8});
    EXPECT_EQ(paintings, 2);
}

TEST(Png, KeepsPremultipliedPixelsAndRefusesHalfAFile)
{
    const tools::TemporaryFolder folder;
    const std::string file = folder / "picture.png";
    // The translucent patches matter here: PNG defines its colours as not premultiplied, yet these
    // must come back byte for byte.
    const Bitmap bitmap = patches({33, 9});
    writePng(file, bitmap);
    EXPECT_EQ(readPng(file).size, bitmap.size);
    EXPECT_EQ(readPng(file).pixels, bitmap.pixels);

    const std::string bytes = tools::readFile(file);
    // A file that breaks off must throw rather than give a picture with its lower part empty.
    tools::writeFile(file, bytes.substr(0, bytes.size() / 2));
    EXPECT_THROW(readPng(file), std::runtime_error);
    EXPECT_THROW(writePng(folder / "missing/picture.png", bitmap), std::runtime_error);
}

} // namespace
} // namespace lunko::host
