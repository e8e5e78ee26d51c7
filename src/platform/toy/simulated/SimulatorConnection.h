#pragma once

#include "runtime/core/Signal.h"
#include "runtime/net/Tcp.h"

namespace lunko::detail {

/// One attempt to reach a toy simulator, and the connection that comes of it. The scanner and the toy both listen.
class SimulatorConnection final : public virtual Object {
public:
    SimulatorConnection(const std::string& address, int port);

    /// Until it is closed, from either end, or fails.
    bool isAlive() const { return _tcp != nullptr; }
    /// Throws IoError unless connected.
    void write(std::string_view bytes);
    /// Nothing is raised after it.
    void close() { destroyAndReset(_tcp); }

    Signal<> connected;
    Signal<std::string_view> received;
    Signal<> closedByPeer;
    Signal<> failed;

private:
    void end(Signal<>& reason);

    Ref<TcpConnection> _tcp;
};

} // namespace lunko::detail
