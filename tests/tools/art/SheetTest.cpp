/*
 * Tests how SVG elements become drawings, and how these are packed, painted, touched and
 * previewed. `compile` writes a sheet in a subfolder, so references to `../props.svg` have to
 * cross folders. Frames are compared as numbers, while painting is judged by rendering and
 * counting the pixels of one exact colour. The last test works on the atlas layout alone, with
 * made-up sizes.
 */
#include "ArtTest.h"
#include "host/raster/Rasterizer.h"
#include "tools/art/preview/ContactSheet.h"
#include "tools/art/preview/DrawingSheet.h"
#include "tools/art/svg/AtlasLayout.h"

#include <cstring>
#include <random>

/// The previews' labels load Fontconfig, whose lasting tables the leak checker takes for lost.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the leak checker asks for it by name.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace lunko::tools {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class SheetTest : public ArtTest {
protected:
    std::shared_ptr<const Sheet> compile(const std::string& elements)
    {
        writeSheet("scene/test", elements);
        return library().sheet("scene/test");
    }

    static int countOf(const Bitmap& bitmap, Color color)
    {
        // The pixels are compared as red, green, blue and alpha, so 0x00FF00 looks for 0, 255, 0,
        // 255. A blended or partly transparent pixel does not count.
        const std::uint8_t bytes[] = {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color), 255};
        int count = 0;
        for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4)
            count += std::memcmp(&bitmap.pixels[pixel], bytes, 4) == 0;
        return count;
    }
};

TEST_F(SheetTest, ADrawingIsTrimmedAroundItsOwnOrigin)
{
    const auto sheet = compile(R"svg(
        <defs><clipPath id="clip"><rect width="10" height="10"/></clipPath><rect id="unlisted"/></defs>
        <rect id="moved" x="-30" y="5" width="50" height="20" transform="translate(900 900)"/>
        <g id="reused"><use href="#moved" x="1"/></g>
        <g id="borrowed"><use href="../props.svg#box" y="-20"/></g>
        <rect id="coarse" data-scale="0.3" x="-7" width="101" height="33"/>
        <g id="clipped" clip-path="url(#clip)"><circle r="500"/></g>
        <circle id="round" r="20"/>
        <g id="empty"/>)svg");
    // `moved` keeps its own coordinates in spite of its transform, also where `reused` refers to
    // it and shifts it by 1. The scale of `coarse` changes its pixels but not its frame. `clipped`
    // is cut to the clip's 10 by 10, and `round` has a margin of 2 around its radius of 20.
    // `empty` is still listed, with a frame of zeros.
    const std::map<std::string, Rect> frames{
        {"moved", {-30, 5, 50, 20}},
        {"reused", {-29, 5, 50, 20}},
        {"borrowed", {0, -20, 40, 20}},
        {"coarse", {-7, 0, 101, 33}},
        {"clipped", {0, 0, 10, 10}},
        {"round", {-22, -22, 44, 44}},
        {"empty", {}},
    };
    // The equal count shows that nothing inside `defs` became a drawing.
    ASSERT_EQ(sheet->drawings.size(), frames.size());
    for (const auto& [id, frame] : frames) {
        const Rect& actual = sheet->drawings.at(id).frame;
        EXPECT_THAT((std::vector{actual.x, actual.y, actual.width, actual.height}),
                    ::testing::Pointwise(::testing::DoubleNear(1e-3), {frame.x, frame.y, frame.width, frame.height}))
            << id;
    }
}

TEST_F(SheetTest, ABlurIsNotCutOff)
{
    const auto sheet = compile(R"svg(
        <filter id="soft" x="-20" y="-20" width="41" height="41"><feGaussianBlur stdDeviation="40"/></filter>
        <rect id="glow" width="60" height="60" filter="url(#soft)"/>)svg");
    // The filter's region is measured in box sizes and reaches 20 * 60 = 1200 to the left, so it
    // cuts nothing off. With a deviation of 40 there is still visible blur 70 away, which the
    // frame has to take in.
    EXPECT_LT(sheet->drawings.at("glow").frame.x, -70);
}

TEST_F(SheetTest, TilesMeetWithoutASeamOrANeighboursColourAtAnyZoom)
{
    // At a scale of 0.75 the tile is 75.75 by 50.25 pixels, so its edges do not fall on whole
    // pixels. The red and blue drawings share its sheet and would tint the edges if sampling
    // reached into them.
    const auto sheet = compile(R"(<rect id="a" width="90" height="70" fill="red"/>
                                  <rect id="tile" data-scale="0.75" width="101" height="67" fill="lime"/>
                                  <rect id="z" width="50" height="70" fill="blue"/>)");
    for (const double zoom : {2.3, 1.0, 0.63, 0.31, 0.17}) {
        DrawList list;
        // Ten by ten tiles cover the picture at each zoom. At 0.17 they still reach to about 163
        // across and 107 down. The uneven offsets put the joints between pixels.
        for (int tile = 0; tile < 100; ++tile) {
            const int column = tile % 10;
            const int row = tile / 10;
            const Point corner{column * 101 - 50.37, row * 67 - 40.71};
            list.add(sheet->drawings.at("tile"), Matrix::compose(corner * zoom, {zoom, zoom}), 1);
        }
        // One blended or uncovered pixel is enough to miss the full 15000.
        EXPECT_EQ(countOf(host::Rasterizer().render(list, {150, 100}), 0x00FF00), 150 * 100) << "zoom " << zoom;
    }
}

TEST_F(SheetTest, OnlyPaintTakesTouches)
{
    const auto sheet = compile(R"(<circle id="ring" r="100" fill="none" stroke="red" stroke-width="30"/>
                                  <circle id="faint" r="100" opacity="0.02"/>)");
    const Drawing& ring = sheet->drawings.at("ring");
    // The stroke of 30 covers radii from 85 to 115. The centre is an unpainted hole, and (105,
    // 105) is about 148 away from it, though still within the square frame. The faint circle shows
    // that low opacity still counts as paint.
    EXPECT_TRUE(ring.isHit({100, 0}));
    EXPECT_FALSE(ring.isHit({0, 0}));
    EXPECT_FALSE(ring.isHit({105, 105}));
    EXPECT_TRUE(sheet->drawings.at("faint").isHit({0, 0}));
}

TEST_F(SheetTest, AMistakeNamesItsLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<g id='a'>", "mismatch"},
        {"<g id='a'/><g id='a'/>", "'a' is taken already"},
        {"<use id='a' href='../props.svg#bal'/>", "did you mean 'ball'?"},
        {"<rect id='a' fill='url(#shine)'/>", "no id 'shine'"},
        {"<g id='a'><use href='#a'/></g>", "refers to itself"},
        {"<rect id='a' data-scale='big'/>", "data-scale is a number"},
        {"<rect id='a' width='5000' height='9'/>", "smaller data-scale"},
    };
    for (const auto& [element, says] : cases) {
        EXPECT_THAT(failureOf([&, &element = element] { compile("\n\n" + element); }),
                    AllOf(StartsWith("scene/test.svg:3: "), HasSubstr(says)));
    }
}

TEST_F(SheetTest, PreviewsShowEachDrawingAndEachMomentWhole)
{
    // The drawing is 30 by 10, so 300 red pixels mean that it is shown whole and at its own size.
    EXPECT_EQ(countOf(renderDrawingSheet(*compile("<rect id='a' x='9' y='9' width='30' height='10' fill='red'/>"), 400),
                      0xFF0000),
              300);

    write("test.rig", "armature a\n  bone b rect=9,9,10,10,#f00\n  animation go\n    b x 0:0 1:50\n  animation stay");
    ContactSheet contact{.armature = library().pack("test").armatures[0], .frames = 3};
    // `go` gives three moments and `stay`, which has no length, a single one. Each shows the whole
    // 10 by 10 square, even where it has moved by 50.
    EXPECT_EQ(countOf(contact.render(), 0xFF0000), 4 * 100);
    contact.animations = {"goo"};
    EXPECT_THAT(failureOf([&] { contact.render(); }), HasSubstr("did you mean 'go'?"));
}

TEST(AtlasLayout, PacksTightlyWithoutOverlapAndSpillsOntoMorePages)
{
    // The fixed seed and the plain remainder give the same sizes on every run and with every
    // standard library. They range from 8 to 307, after one that is exactly as wide as a page may
    // be.
    std::mt19937 random(1);
    std::vector<Size> sizes{{1024, 40}};
    while (sizes.size() < 90)
        sizes.push_back({int(random() % 300) + 8, int(random() % 300) + 8});
    const AtlasLayout layout = AtlasLayout::of(sizes, 1024);

    std::vector<std::vector<Rect>> placed(layout.pages.size());
    double used = 0;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        // Places are in the order of `sizes`, whatever order the packing used.
        const auto [page, x, y] = layout.places[index];
        const Rect rect{double(x), double(y), double(sizes[index].width), double(sizes[index].height)};
        EXPECT_TRUE(rect.right() <= layout.pages[page].width && rect.bottom() <= layout.pages[page].height);
        // Each page has coordinates of its own, so only rectangles on the same page can collide.
        for (const Rect& other : placed[page])
            EXPECT_FALSE(rect.intersects(other));
        placed[page].push_back(rect);
        used += rect.width * rect.height;
    }
    double total = 0;
    for (const Size page : layout.pages) {
        EXPECT_LE(std::max(page.width, page.height), 1024);
        total += page.width * page.height;
    }
    // Weighs the area of all pictures against that of all pages, so at most a fifth may be wasted,
    // the last page included.
    EXPECT_GT(used / total, 0.8);
}

} // namespace
} // namespace lunko::tools
