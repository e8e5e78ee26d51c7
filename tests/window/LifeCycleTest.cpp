/*
 * Follows the showcase program from launch to exit: hiding and showing its window, resizing it,
 * quitting, and starting with options that cannot work. Most tests use the fixture's running
 * program and judge it by log lines, frame counts and pixels. Those about a refused start or an
 * exit status launch a child process of their own and read its status and errors.
 */
#include "ShowcaseTest.h"
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::HasSubstr;
using tools::ChildProcess;

class LifeCycleTest : public ShowcaseTest {};

TEST_F(LifeCycleTest, InTheBackgroundFramesStopWhileTimersAndSoundsGoOn)
{
    start();
    hideWindow();
    ASSERT_TRUE(untilLine("in the background"));
    // Counted only after the background is logged. The half second tone then gives stray frames
    // time to show, and its end proves that sound goes on.
    const int frames = frameCount();
    command("tone 440 0.5");
    ASSERT_TRUE(untilLine("the tone took"));
    EXPECT_EQ(frameCount(), frames);

    showWindow();
    EXPECT_TRUE(until([&] { return frameCount() > frames; }));
}

TEST_F(LifeCycleTest, TheLastFrameIsCapturedAndThePictureOutlivesItsContext)
{
    start();
    command("thrifty");
    command("texture green 64");
    ASSERT_TRUE(untilColor({10, 10}, GREEN));

    hideWindow();
    ASSERT_TRUE(untilLine("captured 00FF00FF at the top left"));
    showWindow();
    // The order matters: a new context has none of the old textures, so green must be painted a
    // second time before the picture can return.
    ASSERT_TRUE(untilLine("context created"));
    EXPECT_TRUE(untilLine("painting green")) << "the context was released, and the texture with it";
    command("quad red list 100 100 50 50 FF0000");
    EXPECT_TRUE(untilColor({120, 120}, RED));
    EXPECT_TRUE(untilColor({10, 10}, GREEN));
}

TEST_F(LifeCycleTest, FramesComeNoFasterThanTheDisplayShowsThem)
{
    useDisplay({.size = {200, 200}});
    start();
    const auto began = std::chrono::steady_clock::now();
    const int last = frameCount() + 60;
    ASSERT_TRUE(until([&] { return frameCount() >= last; }));
    // Sixty frames in 900 ms would be about 67 a second. A loop that did not wait for the display
    // would be done sooner.
    EXPECT_GT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(900));
}

TEST_F(LifeCycleTest, TheStageFollowsTheWindowsSize)
{
    start({"--size", "640x360"});
    send("status");
    ASSERT_TRUE(untilLine("size 640x360"));

    // At the corner of the display, stage positions and screen positions are the same, so the
    // pixel at 995,695 can be checked directly.
    onWindow("windowmove", {"0", "0"});
    onWindow("windowsize", {"1000", "700"});
    ASSERT_TRUE(untilLine("size 1000x700"));
    command("quad red list 990 690 10 10 FF0000");
    EXPECT_TRUE(untilColor({995, 695}, RED));
}

TEST_F(LifeCycleTest, CtrlQEndsTheProgramByWayOfTheBackground)
{
    start();
    display().pressKey("ctrl+q");
    EXPECT_EQ(program().waitForExit(), 0);
    EXPECT_THAT(program().output(), HasSubstr("in the background"));
}

TEST_F(LifeCycleTest, TheApplicationChoosesTheExitStatus)
{
    ChildProcess showcase({LUNKO_SHOWCASE, "--storage", scratchPath("storage")}, {{"DISPLAY", display().name()}});
    showcase.writeLine("exit 7");
    EXPECT_EQ(showcase.waitForExit(), 7);
}

TEST_F(LifeCycleTest, AddressesGoToTheSystemsBrowser)
{
    const std::string opener = scratchPath("bin/xdg-open");
    tools::writeFile(opener, "#!/bin/sh\necho \"browser: $1\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    start({}, {{"PATH", scratchPath("bin")}});
    send("browse https://shop.example/board?colour=red&size=2");
    EXPECT_TRUE(untilLine("browser: https://shop.example/board?colour=red&size=2"));
}

TEST_F(LifeCycleTest, ABoardPortThatIsTakenIsAnError)
{
    const tools::Server squatter({.root = scratchPath("")});
    // The last colon is the one before the port, as the scheme has a colon too. The server lives
    // until the end of the test and so holds the port while the showcase tries it.
    const std::string port = squatter.url().substr(squatter.url().rfind(':') + 1);
    ChildProcess showcase({LUNKO_SHOWCASE, "--storage", scratchPath("storage"), "--device", "android", "--board", port},
                          {{"DISPLAY", display().name()}});
    EXPECT_EQ(showcase.waitForExit(), 1);
    EXPECT_THAT(showcase.errors(), HasSubstr(port));
}

TEST(WindowOptionsTest, WhatCannotWorkIsRefusedBeforeAnyWindow)
{
    // Status 2 is for options that are refused and 1 for a missing display. No case has a display,
    // so a 2 also shows that the options were checked before a window was tried.
    const struct {
        std::vector<std::string> command;
        int status;
        const char* message;
    } cases[] = {
        {{LUNKO_SHOWCASE, "--size", "big"}, 2, "--size"},
        {{LUNKO_SHOWCASE, "--board", "4000"}, 2, "--device android"},
        {{LUNKO_SHOWCASE, "--device", "ios", "--board", "70000"}, 2, "--board"},
        {{LUNKO_SHOWCASE}, 1, "no display"},
    };
    for (const auto& [command, status, message] : cases) {
        // Emptied so that the display of the machine running the tests is not picked up.
        ChildProcess showcase(command, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
        EXPECT_EQ(showcase.waitForExit(), status) << message;
        EXPECT_THAT(showcase.errors(), HasSubstr(message));
    }
}

} // namespace
} // namespace lunko::testing
