#pragma once

#include <memory>

class QGuiApplication;

namespace lunko::host {

/// Qt, set up as the window host needs it. A process has one, which outlives its windows.
class QtApplication {
public:
    /// Throws when there is no display to open a window on.
    QtApplication();
    ~QtApplication();

    /// Runs until the last window closes, SIGINT or SIGTERM comes, or someone exits. Gives the exit status.
    int run();

private:
    std::unique_ptr<QGuiApplication> _application;
};

} // namespace lunko::host
