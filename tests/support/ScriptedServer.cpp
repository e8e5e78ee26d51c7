/*
 * Serves scripted connections on loopback. The constructor binds, listens and learns its port
 * before it starts the accepting thread, which gives each connection a script thread. Stopping
 * works through socket shutdowns: the destructor wakes the accept loop, the loop then wakes
 * scripts that wait in a receive, and both kinds of thread are joined.
 */
#include "support/ScriptedServer.h"

#include "runtime/core/Error.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

namespace lunko::testing {

std::string ScriptedServer::Peer::receive() const
{
    std::string bytes(65536, '\0');
    // An orderly end gives 0 and an error -1. Both become an empty string, on which the loops of
    // the other methods end.
    bytes.resize(std::max<ssize_t>(recv(_socket, bytes.data(), bytes.size(), 0), 0));
    return bytes;
}

std::string ScriptedServer::Peer::receiveRequest() const
{
    constexpr std::string_view LENGTH = "Content-Length: ";
    constexpr std::string_view BLANK_LINE = "\r\n\r\n";
    std::string request;
    for (std::string more; !(more = receive()).empty();) {
        request += more;
        const std::size_t headEnd = request.find(BLANK_LINE);
        if (headEnd == std::string::npos)
            continue;
        const std::size_t length = request.find(LENGTH);
        // Without the header the search gives `npos`, which is not below `headEnd`, so the body
        // counts as empty. A head that ends at 60 with a length of 5 makes a whole request at 60 +
        // 4 + 5 = 69 bytes.
        const std::size_t bodySize = length < headEnd ? std::stoul(request.substr(length + LENGTH.size(), 20)) : 0;
        if (request.size() >= headEnd + BLANK_LINE.size() + bodySize)
            break;
    }
    return request;
}

bool ScriptedServer::Peer::send(std::string_view bytes) const
{
    // Without the flag, writing to a client that has gone would raise SIGPIPE and end the test
    // process.
    return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void ScriptedServer::Peer::hang() const
{
    while (!receive().empty()) {
    }
}

ScriptedServer::ScriptedServer(Script script)
    : _script(std::move(script)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port stays 0, so the system picks a free one, and `getsockname` reads it back into the
    // same structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener.get(), generic, size) != 0 || listen(_listener.get(), SOMAXCONN) != 0 ||
        getsockname(_listener.get(), generic, &size) != 0)
        throw IoError(host::describeLastError("Cannot listen"));
    _port = ntohs(address.sin_port);
    _thread = std::thread(&ScriptedServer::serve, this);
}

ScriptedServer::~ScriptedServer()
{
    // Wakes the blocked `accept4`, which then fails and ends the loop. The join must come before
    // the members go, since the thread uses them.
    shutdown(_listener.get(), SHUT_RDWR);
    _thread.join();
}

std::string ScriptedServer::url(std::string_view path) const
{
    return ("http://127.0.0.1:" + std::to_string(_port)).append(path);
}

void ScriptedServer::serve()
{
    // Declared before `scripts` and so destroyed after it: the script threads are joined while
    // their sockets still have an owner.
    std::vector<host::Descriptor> connections;
    std::vector<std::jthread> scripts;
    for (int socket = 0; (socket = accept4(_listener.get(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections.emplace_back(socket);
        scripts.emplace_back([this, socket] {
            _script(Peer(socket));
            shutdown(socket, SHUT_RDWR);
        });
    }
    for (const host::Descriptor& connection : connections)
        shutdown(connection.get(), SHUT_RDWR);
}

} // namespace lunko::testing
