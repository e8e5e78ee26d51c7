/*
 * Pins down when a canvas says that the stage's picture has changed. The fixture puts one image on
 * the runtime's stage, and the test alters the stage and asks the canvas. Asking has an effect: a
 * yes is given once, and the same question then gets a no until the next change.
 */
#include "host/window/drawing/Canvas.h"

#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "support/RuntimeTest.h"

#include <gtest/gtest.h>

namespace lunko::testing {
namespace {

/// A canvas that draws nowhere, for what it tells of the stage's picture.
class Probe final : public host::Canvas {
public:
    void releaseTextures() override {}
    Bitmap capture(const DrawList&, Size) override { return {}; }
};

class CanvasTest : public RuntimeTest {
protected:
    static std::shared_ptr<Texture> texture() { return std::make_shared<Texture>(Bitmap({8, 8})); }

    Probe canvas;
    Ref<Image> image = runtime().stage().displayList().addChild(make<Image>(Drawing::of(texture())));
};

TEST_F(CanvasTest, APictureCountsAsChangedOnlyWhenItWouldDrawOtherPixels)
{
    EXPECT_TRUE(canvas.hasPictureChanged()) << "nothing has been drawn yet";
    EXPECT_FALSE(canvas.hasPictureChanged());

    // The cases share one stage and one canvas and run in this order, so the changes pile up. Each
    // ends with a no, which shows that the next case's yes comes from its own change.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a move", [&] { image->setX(5); }},
        {"a tint", [&] { image->setColor(0xFF0000); }},
        {"a fade", [&] { image->setAlpha(0.5); }},
        {"the texture's pixels", [&] { std::const_pointer_cast<Texture>(image->drawing().texture)->invalidate(); }},
        {"another texture of the same size in the same place", [&] { image->setDrawing(Drawing::of(texture())); }},
        {"a drawing in the overlay", [&] { runtime().stage().overlay().addChild(make<Quad>(4, 4)); }},
        {"the pixels lost", [&] { canvas.forgetPicture(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(canvas.hasPictureChanged()) << change;
        EXPECT_FALSE(canvas.hasPictureChanged()) << change;
    }
}

} // namespace
} // namespace lunko::testing
