#pragma once

#include "runtime/net/Tcp.h"

namespace lunko::host {

class IoPoller;

/// TCP on non-blocking sockets. It is meant for peers on the local network, known by their addresses: looking up a
/// name holds up the loop.
class SocketConnector final : public ITcpConnector {
public:
    explicit SocketConnector(IoPoller& poller) : _poller(poller) {}

    Ref<TcpConnection> connect(const std::string& host, int port, TcpHandlers handlers) override;

private:
    IoPoller& _poller;
};

} // namespace lunko::host
