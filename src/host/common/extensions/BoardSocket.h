#pragma once

#include "host/common/IoPoller.h"
#include "host/common/extensions/VirtualBoard.h"

namespace lunko::host {

/// Lets another program play a VirtualBoard through a loopback port: the board is on while a connection is open, and
/// each line that comes over it is a status line. A new connection takes the place of the one before.
class BoardSocket : public Owner {
public:
    /// No status line is nearly this long; one that is, is dropped.
    static constexpr std::size_t MAX_LINE_LENGTH = 4096;

    /// Port 0 picks a free one. Throws IoError when it cannot listen.
    BoardSocket(VirtualBoard& board, IoPoller& poller, int port);
    ~BoardSocket();

    int port() const { return _port; }

private:
    void onConnection();
    /// Takes all that has arrived, and hangs up when the peer has.
    void receive();
    void endLine();
    void hangUp();

    VirtualBoard& _board;
    IoPoller& _poller;
    Descriptor _listener;
    Descriptor _peer;
    int _port = 0;
    std::string _line;
};

} // namespace lunko::host
