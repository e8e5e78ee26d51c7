#pragma once

#include "desktop/VirtualSoundCard.h"
#include "tools/desktop/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace lunko::testing {

Color colorAt(const Bitmap& picture, Point position);
/// Whether no channel differs by more than the tolerance.
bool isNear(Color one, Color other, int tolerance);
/// The share of pixels, from 0 to 1, in which some channel differs by more than the tolerance.
double differenceOf(const Bitmap& one, const Bitmap& other, int tolerance = 0);

/// A program on the window host, on a display and in a home folder of the test's own. It has no sound card unless the
/// test asks for `soundCard()` before `launch`. Everything here takes real time, so wait for conditions, never for a
/// while. A test that fails prints the program's output and saves its screen. A program that is still running at the
/// end must end well when asked to.
class DesktopTest : public ::testing::Test {
protected:
    ~DesktopTest() override;

    /// For a display other than the usual 1280 by 720, before anything else.
    void useDisplay(const tools::VirtualDisplay::Options& options) { _display.emplace(options); }
    tools::VirtualDisplay& display();
    VirtualSoundCard& soundCard();
    std::string scratchPath(std::string_view name) const { return _home / name; }

    /// Returns when the program's window shows and has the keyboard. It ends the program launched before.
    void launch(const std::vector<std::string>& command, tools::Environment environment = {});
    tools::ChildProcess& program() { return _program.value(); }
    /// Runs an xdotool command on its window: `onWindow("windowsize", {"800", "600"})`.
    void onWindow(const std::string& command, std::vector<std::string> arguments = {});
    void hideWindow() { onWindow("windowunmap"); }
    void showWindow() { onWindow("windowmap"); }

    // For ASSERT_TRUE. Each waits, and gives up when the program ends.
    [[nodiscard]] ::testing::AssertionResult until(const std::function<bool()>& condition);
    /// A line on the console, later than the one found last, holds the text.
    [[nodiscard]] ::testing::AssertionResult untilLine(std::string_view text);
    [[nodiscard]] ::testing::AssertionResult untilColor(Point position, Color color, int tolerance = 2);
    /// Acts until any line on the console holds the text. The application ignores a player while it loads or enters a
    /// screen, so this tries again after a while.
    [[nodiscard]] ::testing::AssertionResult tryUntilLogged(const std::string& text, const std::function<void()>& act);

private:
    void endProgram();

    tools::TemporaryFolder _home;
    std::optional<tools::VirtualDisplay> _display;
    std::optional<VirtualSoundCard> _soundCard;
    std::optional<tools::ChildProcess> _program;
    std::string _windowId;
};

} // namespace lunko::testing
