/*
 * Opens TCP connections on the host's poller without blocking on the sockets. A connection looks
 * its host up in a posted step, tries the addresses found one after another, and then watches its
 * socket for incoming bytes and, while some are unsent, for room to write. When it closes or
 * fails, it lets go of the socket before it tells the handlers.
 */
#include "host/common/net/SocketConnector.h"

#include "host/common/IoPoller.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

namespace lunko::host {

namespace {

constexpr int HIGHEST_PORT = 65535;

bool mustWait()
{
    return errno == EAGAIN || errno == EINTR;
}

class SocketConnection final : public TcpConnection {
public:
    SocketConnection(IoPoller& poller, std::string host, int port, TcpHandlers handlers)
        : _poller(poller), _host(std::move(host)), _port(port), _handlers(std::move(handlers))
    {
        // Posted, so that even an immediate failure reaches the handlers only after the caller has
        // its connection.
        runtime().loop().post({this, &SocketConnection::resolve});
    }

    ~SocketConnection() override { close(); }

    bool isConnected() const override { return _isConnected; }

    void write(std::string_view bytes) override
    {
        // Nothing is queued ahead of the connection: writing before onConnected, or after a close,
        // throws.
        if (!_isConnected)
            throw IoError("Not connected to " + _host);
        _unsent += bytes;
        sendWhatFits();
    }

private:
    void onDestroy() override
    {
        close();
        TcpConnection::onDestroy();
    }

    void resolve()
    {
        if (_port < 1 || _port > HIGHEST_PORT)
            return fail("No such port: " + std::to_string(_port));
        // Without a socket type each address would be listed several times. The family is left
        // open, so both IPv4 and IPv6 addresses are found.
        const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (const int code = getaddrinfo(_host.c_str(), std::to_string(_port).c_str(), &wanted, &found))
            return fail("Cannot find " + _host + ": " + gai_strerror(code));
        // This owns the whole list, while _nextAddress only points into it and is null once the
        // last address has been taken.
        _addresses.reset(found);
        _nextAddress = found;
        tryNextAddress();
    }

    /// When none is left, errno tells what was wrong with the last.
    void tryNextAddress()
    {
        while (_nextAddress) {
            const addrinfo& address = *std::exchange(_nextAddress, _nextAddress->ai_next);
            close();
            _socket = Descriptor(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            // A non-blocking connect normally reports EINPROGRESS. The socket becomes writable
            // when the attempt has ended, well or badly.
            if (_socket && (connect(_socket.get(), address.ai_addr, address.ai_addrlen) == 0 || errno == EINPROGRESS))
                return _poller.watch(_socket.get(), {.write = true}, {this, &SocketConnection::onAttemptEnded});
        }
        // The text is made before fail closes the socket, which might change errno.
        fail(describeLastError("Cannot connect to " + _host));
    }

    void onAttemptEnded()
    {
        int error = 0;
        socklen_t size = sizeof error;
        // Being writable does not tell success from failure; this socket option does, with 0 for
        // success.
        getsockopt(_socket.get(), SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) {
            // Stored where tryNextAddress looks for the reason if this was the last address.
            errno = error;
            return tryNextAddress();
        }
        _isConnected = true;
        watch();
        _handlers.onConnected();
    }

    void watch()
    {
        // Room to write is asked for only while bytes are unsent. An idle socket is nearly always
        // writable and would wake the loop without end.
        _poller.watch(_socket.get(), {.read = true, .write = !_unsent.empty()}, {this, &SocketConnection::onReady});
    }

    void onReady(IoPoller::Readiness ready)
    {
        if (ready.write)
            sendWhatFits();
        if (ready.read)
            receive();
    }

    /// A broken connection is left for `receive` to report, outside the call that wrote.
    void sendWhatFits()
    {
        // If 100,000 bytes are unsent and the system takes 60,000, the other 40,000 stay in order
        // and go out when the socket is writable again. MSG_NOSIGNAL turns a broken connection
        // into an error instead of a SIGPIPE.
        const ssize_t count = send(_socket.get(), _unsent.data(), _unsent.size(), MSG_NOSIGNAL);
        if (count >= 0)
            _unsent.erase(0, count);
        else if (!mustWait())
            _unsent.clear();
        watch();
    }

    void receive()
    {
        std::array<char, 16384> buffer;
        const ssize_t count = recv(_socket.get(), buffer.data(), buffer.size(), 0);
        if (count > 0) {
            // The view points into this call's buffer, so a handler must copy what it wants to
            // keep.
            _handlers.onData(std::string_view(buffer.data(), count));
        } else if (count == 0) {
            // A count of zero means that the other side has finished sending. That is an orderly
            // close, not a failure.
            close();
            _handlers.onClosed();
        } else if (!mustWait()) {
            fail(describeLastError("Lost the connection to " + _host));
        }
    }

    void fail(const std::string& text)
    {
        close();
        _handlers.onFailure(text);
    }

    void close()
    {
        // Forgotten before the descriptor is let go, since the system may give the same number to
        // the next socket. Without a socket this does nothing, so closing repeatedly does no harm.
        if (_socket)
            _poller.forget(_socket.get());
        _socket = {};
        _isConnected = false;
    }

    IoPoller& _poller;
    std::string _host;
    int _port;
    TcpHandlers _handlers;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> _addresses{nullptr, &freeaddrinfo};
    const addrinfo* _nextAddress = nullptr;
    Descriptor _socket;
    Bytes _unsent;
    bool _isConnected = false;
};

} // namespace

Ref<TcpConnection> SocketConnector::connect(const std::string& host, int port, TcpHandlers handlers)
{
    return make<SocketConnection>(_poller, host, port, std::move(handlers));
}

} // namespace lunko::host
