#include "desktop/DesktopTest.h"
#include "host/headless/HeadlessHost.h"
#include "installation/Installation.h"
#include "support/ScriptedServer.h"
#include "tools/server/Server.h"

#include <algorithm>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;

/// Three of our videos, each known by the colour of its floor.
const std::map<std::string, Color> FLOORS{
    {"chef_pancakes", 0xF47C6A}, {"doctor_teeth", 0x9FDCF5}, {"painter_green", 0xE2A869}};
constexpr int VIDEO_TOLERANCE = 20;

// In pixels. The player's window is x 298 to 978 and y 82 to 464.
constexpr Point WINDOW_BOTTOM_LEFT{303, 459};
constexpr Point WINDOW_BOTTOM_RIGHT{973, 459};
constexpr Point BESIDE_WINDOW[] = {{292, 459}, {984, 459}, {640, 76}, {640, 469}};
constexpr Point CHEFS_HAT{560, 510};
constexpr Point NEXT_BUTTON{985, 614};
constexpr Point PREVIOUS_BUTTON{293, 614};
constexpr Point SKIP_BUTTON{220, 59};
constexpr Point VIDEO_ROOM_BUTTON{980, 580};
constexpr Color DARK_SCREEN = 0x1B1730;
constexpr Color LIT_SCREEN = 0xDDF4FB;

/// The application itself, with a real web view, on each kind of device.
class WindowVideoRoomTest : public DesktopTest, public ::testing::WithParamInterface<const char*> {
protected:
    WindowVideoRoomTest() : _server({.root = makeContent()})
    {
        const host::HeadlessHost device(
            {.device = {.storageDirectory = scratchPath("storage"), .packageDirectory = LUNKO_PACKAGE_DIR}});
        installFirstRun();
    }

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

    void launchIntoVideoRoom()
    {
        const std::string freePort = std::to_string(ScriptedServer({}).port());
        soundCard();
        launch({LUNKO_PROGRAM, "--size", "1280x720", "--storage", scratchPath("storage"), "--server", _server.url(),
                "--device", GetParam(), "--board", freePort});
        _board.emplace(std::vector<std::string>{"bash", "-c", "exec cat >/dev/tcp/127.0.0.1/" + freePort});

        ASSERT_TRUE(untilLine("first app launch ever"));
        ASSERT_TRUE(tryUntilLogged("Starting main tutorial intro scene", [this] { pressButton(); }));
        ASSERT_TRUE(tryUntilLogged("YouTubeMode", [this] {
            display().click(SKIP_BUTTON);
            pressButton();
            display().click(VIDEO_ROOM_BUTTON);
        }));
    }

    void pressButton()
    {
        _board->writeLine("Button,0");
        _board->writeLine("Button,1");
    }

    void setChefOnBoard(bool isOn) { _board->writeLine("Hotspot,shop,chef," + std::to_string(isOn)); }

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

    bool isSilent()
    {
        return std::ranges::all_of(soundCard().lastSecondHeard(), [](float sample) { return std::abs(sample) < 0.001; });
    }

private:
    tools::Server _server;
    std::optional<tools::ChildProcess> _board;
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
    const Bitmap screen = display().screenshot();
    for (const Point& beside : BESIDE_WINDOW)
        EXPECT_EQ(colorAt(screen, beside), DARK_SCREEN);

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
