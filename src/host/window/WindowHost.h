#pragma once

#include "host/common/DeviceOptions.h"
#include "runtime/Runtime.h"

#include <memory>
#include <optional>

class QQuickWindow;

namespace lunko::host {

/// A runtime on a real window, speakers and microphone, in real time. It needs a `QtApplication`, and runs while Qt's
/// event loop does. Until the first picture is up it touches nothing that can wait.
class WindowHost {
public:
    struct Options {
        DeviceOptions device;
        /// The loopback port on which the Bluetooth extension listens for a board.
        std::optional<int> boardPort;
        /// False draws frames as fast as they come, for measuring.
        bool isPaced = true;
    };

    explicit WindowHost(const Options& options);
    ~WindowHost();

    QQuickWindow& window();

private:
    struct Devices;

    std::unique_ptr<Devices> _devices;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace lunko::host
