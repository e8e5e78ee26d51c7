#pragma once

#include <QDBusPendingReply>
#include <QTimer>
#include <optional>

namespace lunko::host {

/// Holds off the screen saver, for a child who plays on the board and never touches the screen. It tells both the
/// desktop's session and the X server, since either may be the one that blanks the screen.
class KeepAwake {
public:
    KeepAwake();

    void set(bool isWanted);

private:
    QTimer _reminder;
    std::optional<QDBusPendingReply<uint>> _inhibition;
};

} // namespace lunko::host
