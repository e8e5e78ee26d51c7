#pragma once

#include <QDBusPendingReply>
#include <QTimer>
#include <optional>

namespace lunko::host {

/// Holds off the screen saver, for a child who plays on the board and never touches the screen. It tells both the
/// desktop's session, over its bus, and the X server, when Qt is connected to one, since either may be the one that
/// blanks the screen. Where there is neither, as off the screen, it does nothing.
class KeepAwake {
public:
    KeepAwake();

    void set(bool isWanted);

private:
    QTimer _reminder;
    std::optional<QDBusPendingReply<uint>> _inhibition;
};

} // namespace lunko::host
