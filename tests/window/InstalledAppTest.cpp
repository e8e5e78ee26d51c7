/*
 * Brings the installed application to a chosen mode and gives tests the means to play it. The
 * constructor installs the first run into scratch storage through a headless host, and launchInto
 * starts the real program on that same storage. A child process stands in for the board, passing
 * on each line written to it over a local connection. It exists only once launchInto has run, so
 * the board methods must not be called before.
 */
#include "InstalledAppTest.h"

#include "host/headless/HeadlessHost.h"
#include "installation/Installation.h"
#include "support/ScriptedServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lunko::testing {

namespace {
constexpr Point TUTORIAL_SKIP_BUTTON{351, 95};
}

InstalledAppTest::InstalledAppTest(Size screen, std::optional<Size> display) : _screen(screen)
{
    useDisplay({.size = display.value_or(screen)});
    const host::HeadlessHost device(
        {.device = {.storageDirectory = scratchPath("storage"), .packageDirectory = LUNKO_PACKAGE_DIR}});
    installFirstRun();
}

void InstalledAppTest::launchInto(Point modeButton, const std::string& screenName, const std::string& serverUrl,
                                  const std::string& device)
{
    // The temporary server is gone at the end of this statement, which leaves its port number free
    // for the application to listen on.
    const std::string freePort = std::to_string(ScriptedServer({}).port());
    soundCard();
    launch({LUNKO_PROGRAM, "--size", fmt::format("{}x{}", _screen.width, _screen.height), "--storage",
            scratchPath("storage"), "--server", serverUrl, "--device", device, "--board", freePort});
    // With exec, cat takes the place of bash, so lines written to the child go straight to the
    // port.
    _board.emplace(std::vector<std::string>{"bash", "-c", "exec cat >/dev/tcp/127.0.0.1/" + freePort});

    ASSERT_TRUE(untilLine("first app launch ever"));
    ASSERT_TRUE(tryUntilLogged("Starting main tutorial intro scene", [this] { pressButton(); }));
    // The board and the window reach the application by ways of their own, so a press sent beside the clicks could be
    // read after the mode was chosen, and call the toolbar over it. Each try clicks once its press has been read.
    ASSERT_TRUE(tryUntilLogged("Mode selected", [&] {
        const std::size_t pressesRead = countLines("Board button up");
        pressButton();
        if (!until([&] { return countLines("Board button up") > pressesRead; }))
            return;
        clickCanvas(TUTORIAL_SKIP_BUTTON);
        clickCanvas(modeButton);
    }));
    ASSERT_TRUE(untilLine(screenName));
}

std::size_t InstalledAppTest::countLines(std::string_view text)
{
    const std::string output = program().output();
    std::size_t count = 0;
    // Counts matches rather than lines, going on after the end of each. The text must not be
    // empty, or the search would never advance.
    for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size()))
        ++count;
    return count;
}

void InstalledAppTest::clickCanvas(Point point)
{
    // The canvas is scaled to the window's height and centred across it. At 1280 by 720 the scale
    // is about 0.624, so the point 351,95 is clicked at 220,59.
    const double scale = _screen.height / 1154.0;
    display().click({std::round(_screen.width / 2.0 + (point.x - 1024) * scale), std::round(point.y * scale)});
}

void InstalledAppTest::pressButton()
{
    _board->writeLine("Button,0");
    _board->writeLine("Button,1");
}

void InstalledAppTest::setOnBoard(const std::string& figure, const std::string& location, bool isOn)
{
    // The location goes before the figure, and the flag is written as a digit: the chef set on the
    // park sends Hotspot,park,chef,1.
    _board->writeLine(fmt::format("Hotspot,{},{},{:d}", location, figure, isOn));
}

bool InstalledAppTest::isSilent()
{
    return std::ranges::all_of(soundCard().lastSecondHeard(), [](float sample) { return std::abs(sample) < 0.001; });
}

} // namespace lunko::testing
