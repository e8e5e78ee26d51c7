#include "InstalledAppTest.h"
#include "tools/server/Server.h"

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;

/// Three of our videos, each known by the colour of its floor.
const std::map<std::string, Color> FLOORS{
    {"chef_pancakes", 0xF47C6A}, {"doctor_teeth", 0x9FDCF5}, {"painter_green", 0xE2A869}};
constexpr int VIDEO_TOLERANCE = 20;

/// On the canvas.
constexpr Point VIDEO_ROOM_BUTTON{1570, 930};

// In pixels. The player's window is x 298 to 978 and y 82 to 464.
constexpr Point WINDOW_BOTTOM_LEFT{303, 459};
constexpr Point WINDOW_BOTTOM_RIGHT{973, 459};
constexpr Point BESIDE_WINDOW[] = {{292, 459}, {984, 459}, {640, 76}, {640, 469}};
constexpr Point CHEFS_HAT{560, 510};
constexpr Point NEXT_BUTTON{985, 614};
constexpr Point PREVIOUS_BUTTON{293, 614};
constexpr Color DARK_SCREEN = 0x1B1730;
constexpr Color LIT_SCREEN = 0xDDF4FB;

/// The application itself, with a real web view, on each kind of device.
class WindowVideoRoomTest : public InstalledAppTest, public ::testing::WithParamInterface<const char*> {
protected:
    WindowVideoRoomTest() : _server({.root = makeContent()}) {}

    /// The chef's playlist is the three videos, each repeated for longer than the test will wait for anything, so
    /// that none can fall silent by itself.
    fs::path makeContent()
    {
        const fs::path built = LUNKO_CONTENT_DIR;
        const fs::path root = scratchPath("content");
        fs::create_directories(root / "videos");
        fs::create_directory_symlink(built / "4", root / "4");
        for (const auto& [id, floor] : FLOORS)
            tools::ChildProcess::run({"ffmpeg", "-v", "error", "-stream_loop", "20", "-i",
                                      built / "videos" / (id + ".mp4"), "-c", "copy", "-movflags", "+faststart",
                                      root / "videos" / ("chef_" + id + ".mp4")});
        return root;
    }

    void launchIntoVideoRoom() { launchInto(VIDEO_ROOM_BUTTON, "YouTubeMode", _server.url(), GetParam()); }
    void setChefOnBoard(bool isOn) { setOnBoard("chef", "shop", isOn); }

    /// Waits until the window shows a video other than that one, and tells which.
    std::string videoAfter(const std::string& former)
    {
        std::string shown;
        EXPECT_TRUE(until([&] {
            const Bitmap screen = display().screenshot();
            for (const auto& [id, floor] : FLOORS)
                if (id != former && isNear(colorAt(screen, WINDOW_BOTTOM_LEFT), floor, VIDEO_TOLERANCE) &&
                    isNear(colorAt(screen, WINDOW_BOTTOM_RIGHT), floor, VIDEO_TOLERANCE))
                    shown = id;
            return !shown.empty();
        }));
        return shown;
    }

private:
    tools::Server _server;
};

TEST_P(WindowVideoRoomTest, AFiguresVideosPlayInTheFrameUntilItIsLifted)
{
    ASSERT_NO_FATAL_FAILURE(launchIntoVideoRoom());
    ASSERT_TRUE(tryUntilLogged("Youtube.Figure.Attached", [this] {
        setChefOnBoard(false);
        setChefOnBoard(true);
    }));
    ASSERT_TRUE(untilColor(CHEFS_HAT, 0xFFFFFF));

    const std::string first = videoAfter("");
    // The stage may still be dimming its screen when the video first shows.
    for (const Point& beside : BESIDE_WINDOW)
        EXPECT_TRUE(untilColor(beside, DARK_SCREEN, 0));

    display().click(NEXT_BUTTON);
    const std::string second = videoAfter(first);
    display().click(PREVIOUS_BUTTON);
    EXPECT_EQ(videoAfter(second), first);
    EXPECT_TRUE(until([this] { return !isSilent(); }));

    hideWindow();
    EXPECT_TRUE(until([this] { return isSilent(); }));
    showWindow();
    EXPECT_TRUE(until([this] { return !isSilent(); }));

    setChefOnBoard(false);
    EXPECT_TRUE(untilColor(WINDOW_BOTTOM_LEFT, LIT_SCREEN));
    EXPECT_TRUE(until([this] { return isSilent(); }));
    EXPECT_EQ(program().output().find("ERROR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, WindowVideoRoomTest, ::testing::Values("android", "ios"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace lunko::testing
