#pragma once

#include "runtime/display/Texture.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/desktop/ChildProcess.h"

namespace lunko::tools {

/// An X server in memory, with a number of its own and no window manager, and a user's hands and eyes on it.
class VirtualDisplay {
public:
    struct Options {
        Size size{1280, 720};
        bool showsCursor = false; ///< In screenshots.
    };

    /// Returns once programs can connect.
    explicit VirtualDisplay(const Options& options);

    /// The value for DISPLAY.
    const std::string& name() const { return _name; }

    Bitmap screenshot() const;

    void moveMouse(Point position) const;
    void click(Point position) const;
    /// Keys go to the window that has the focus.
    void type(const std::string& text) const { xdotool({"type", "--", text}); }
    /// Such as "Return" or "ctrl+q".
    void pressKey(const std::string& key) const { xdotool({"key", key}); }
    /// The id of a window of that title, if one shows.
    std::optional<std::string> findWindow(const std::string& title) const;
    /// For everything else. Throws when it fails.
    std::string xdotool(std::vector<std::string> arguments) const;

private:
    TemporaryFolder _folder;
    ChildProcess _server;
    std::string _name;
};

} // namespace lunko::tools
