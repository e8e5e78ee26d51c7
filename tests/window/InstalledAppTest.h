#pragma once

#include "desktop/DesktopTest.h"

namespace lunko::testing {

/// The application itself in a window, with its first run behind it, a sound card, and a board that the test plays.
class InstalledAppTest : public DesktopTest {
protected:
    /// The window has the screen's size, on a display of that size unless one is given.
    explicit InstalledAppTest(Size screen = {1280, 720}, std::optional<Size> display = {});

    /// Launches it on that kind of device, skips the tutorial, and picks a mode by its button's place on the canvas.
    /// Returns once the mode's screen name is logged.
    void launchInto(Point modeButton, const std::string& screenName, const std::string& serverUrl,
                    const std::string& device = "android");

    /// Clicks a point of the 2048 by 1154 canvas.
    void clickCanvas(Point point);
    void pressButton();
    void setOnBoard(const std::string& figure, const std::string& location, bool isOn);
    bool isSilent();

private:
    /// How many lines on the console hold the text.
    std::size_t countLines(std::string_view text);

    Size _screen;
    std::optional<tools::ChildProcess> _board;
};

} // namespace lunko::testing
