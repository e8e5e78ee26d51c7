#include "host/common/extensions/BoardSocket.h"

#include "runtime/core/Error.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

namespace lunko::host {

BoardSocket::BoardSocket(VirtualBoard& board, IoPoller& poller, int port)
    : _board(board), _poller(poller), _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;

    const int reuse = 1;
    if (setsockopt(_listener.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(_listener.get(), anyAddress, size) != 0 || listen(_listener.get(), SOMAXCONN) != 0 ||
        getsockname(_listener.get(), anyAddress, &size) != 0)
        throw IoError(describeLastError("Cannot listen for the board on port " + std::to_string(port)));

    _port = ntohs(address.sin_port);
    _board.setOn(false);
    _poller.watch(_listener.get(), {.read = true}, {this, &BoardSocket::onConnection});
}

BoardSocket::~BoardSocket()
{
    if (_peer)
        _poller.forget(_peer.get());
    _poller.forget(_listener.get());
}

void BoardSocket::onConnection()
{
    Descriptor peer(accept4(_listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!peer)
        return;
    if (_peer)
        receive();
    hangUp();

    _peer = std::move(peer);
    _poller.watch(_peer.get(), {.read = true}, {this, &BoardSocket::receive});
    _board.setOn(true);
}

void BoardSocket::receive()
{
    char buffer[MAX_LINE_LENGTH];
    ssize_t count = 0;
    while ((count = recv(_peer.get(), buffer, sizeof buffer, 0)) > 0) {
        for (const char character : std::string_view(buffer, static_cast<std::size_t>(count))) {
            if (character == '\n')
                endLine();
            else if (character != '\r' && _line.size() < MAX_LINE_LENGTH)
                _line += character;
        }
    }
    if (count == 0)
        endLine();
    if (count == 0 || (errno != EAGAIN && errno != EINTR))
        hangUp();
}

void BoardSocket::endLine()
{
    const std::string line = std::exchange(_line, {});
    if (!line.empty() && line.size() < MAX_LINE_LENGTH)
        _board.sendLine(line);
}

void BoardSocket::hangUp()
{
    if (!_peer)
        return;
    _poller.forget(_peer.get());
    _peer = {};
    _line.clear();
    _board.setOn(false);
}

} // namespace lunko::host
