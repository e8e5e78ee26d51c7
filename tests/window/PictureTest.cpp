/*
 * Checks what the showcase program really paints, by screenshots of the display and by its log.
 * Still poses are compared with the headless host's picture, while moving scenes and videos are
 * watched until the expected pixels turn up. Other tests count how often textures are painted and
 * measure how much driver code stays in memory, letting a number of frames pass in between so that
 * idle things can be dropped.
 */
#include "ShowcaseTest.h"
#include "host/headless/HeadlessHost.h"
#include "showcase/Showcase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace lunko::testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::Not;

class PictureTest : public ShowcaseTest {
protected:
    void expectTheHeadlessPicture(const tools::Environment& environment = {})
    {
        // The reference is drawn first, in this process and with storage of its own. The same pose
        // is then asked of the real program, so both show the same moment of the animation.
        host::HeadlessHost headless(
            {.device = {.storageDirectory = scratchPath("headless"), .packageDirectory = LUNKO_PACKAGE_DIR}});
        const Ref<Showcase> showcase = make<Showcase>();
        showcase->obey("pose 1.3");
        ASSERT_TRUE(headless.until(1000, "the button is at"));
        headless.step();
        const Bitmap expected = headless.screenshot();

        start({}, environment);
        command("pose 1.3");
        double difference = 1;
        // Kept outside the condition so that the message can give the last value. On 1280 by 720
        // pixels, at most 921 may differ.
        EXPECT_TRUE(until([&] { return (difference = differenceOf(display().screenshot(), expected, 12)) < 0.001; }))
            << difference << " of the pixels differ";
    }

    void waitForFrames(int count)
    {
        const int last = frameCount() + count;
        EXPECT_TRUE(until([&] { return frameCount() >= last; }));
    }

    /// What the program holds of its OpenGL driver's code, in megabytes.
    double residentDriverCode()
    {
        std::ifstream smaps(fmt::format("/proc/{}/smaps", program().id()));
        double kilobytes = 0;
        bool isDriverCode = false;
        for (std::string line; std::getline(smaps, line);) {
            std::istringstream words(line);
            std::string first;
            std::string second;
            words >> first >> second;
            // A mapping starts with a line whose first word is its address range, without a colon,
            // and its fields follow as words that end in one. The flag set here therefore holds
            // for each field up to the next mapping. Two matching mappings of 20480 and 4096
            // kilobytes give 24 megabytes, and a file that cannot be read gives 0.
            if (!first.ends_with(':'))
                isDriverCode = second == "r-xp" && line.find("libLLVM") != std::string::npos;
            else if (isDriverCode && first == "Rss:")
                kilobytes += std::stod(second);
        }
        return kilobytes / 1024;
    }
};

TEST_F(PictureTest, TheTownIsAliveAndItsButtonTakesAClick)
{
    start();
    command("town");
    Point button;
    ASSERT_TRUE(wordsAfter("the button is at") >> button.x >> button.y);

    const Bitmap black({1280, 720});
    Bitmap first;
    // Keeps the first screenshot in which nearly all pixels are painted. Comparing with a half
    // drawn one would pass for movement below.
    ASSERT_TRUE(until([&] { return differenceOf(first = display().screenshot(), black) > 0.99; }));
    EXPECT_TRUE(until([&] { return differenceOf(display().screenshot(), first, 30) > 0.002; }));

    display().click(button);
    EXPECT_TRUE(untilLine("button began"));
    EXPECT_TRUE(untilLine("button ended"));
}

TEST_F(PictureTest, MatchesTheHeadlessHost)
{
    expectTheHeadlessPicture();
}

TEST_F(PictureTest, MatchesTheHeadlessHostWithoutOpenGl)
{
    expectTheHeadlessPicture({{"QT_XCB_GL_INTEGRATION", "none"}});
}

TEST_F(PictureTest, AVideoPlaysToItsEnd)
{
    // Long enough in each colour for a starved machine to show it.
    const std::string file = scratchPath("colours.mp4");
    // Three seconds of red and three of blue, under six seconds of sound. Encoding does not give
    // colours back exactly, so the checks below allow for a difference.
    tools::ChildProcess::run({"ffmpeg", "-nostdin", "-loglevel", "error", "-filter_complex",
                              "color=red:320x180:d=3[a];color=blue:320x180:d=3[b];[a][b]concat;sine=d=6", "-pix_fmt",
                              "yuv420p", file});
    start();
    command("video " + file);
    EXPECT_TRUE(untilColor({640, 360}, RED, 30));
    EXPECT_TRUE(untilColor({640, 360}, BLUE, 30));
    EXPECT_TRUE(untilLine("VideoFinished"));
}

TEST_F(PictureTest, TexturesAreUploadedOnceAndLargeIdleOnesAreDropped)
{
    useDisplay({.size = {200, 200}});
    start();
    send("texture large 2100");
    ASSERT_TRUE(untilLine("painting large"));
    send("texture small 64");
    ASSERT_TRUE(untilLine("painting small"));
    // Both textures go through such a wait, but only the large one may need painting again
    // afterwards.
    waitForFrames(130);

    send("texture large 2100");
    EXPECT_TRUE(untilLine("painting large"));
    waitForFrames(130);
    command("texture small 64");
    waitForFrames(2);
    EXPECT_THAT(program().output(), Not(ContainsRegex("painting small.*painting small")));
}

TEST_F(PictureTest, TheDriversCompilerIsLetGoOfWhenLargeTexturesGo)
{
    start();
    command("town");
    waitForFrames(10);
    const double whileDrawing = residentDriverCode();
    // Without this, a driver that does not load the library would measure next to nothing, and the
    // comparison at the end would mean little. From 40 megabytes, the figure would have to fall
    // below 20.
    ASSERT_GT(whileDrawing, 8) << "software OpenGL is not drawing";

    command("texture large 2100");
    waitForFrames(2);
    command("forget large");
    waitForFrames(10);
    EXPECT_LT(residentDriverCode(), whileDrawing / 2);
}

TEST_F(PictureTest, ADamagedTextureIsReportedOnceAndTheRestIsDrawn)
{
    start();
    send("texture damaged 1");
    ASSERT_TRUE(untilLine("Uncaught error: damaged pixels"));
    // A new quad calls for another drawing after the failure, which would also bring out a second
    // report before the output is checked.
    command("quad red list 0 0 100 100 FF0000");
    EXPECT_TRUE(untilColor({50, 50}, RED));
    EXPECT_THAT(program().output(), Not(ContainsRegex("damaged pixels.*damaged pixels")));
}

} // namespace
} // namespace lunko::testing
