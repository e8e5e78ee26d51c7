#pragma once

#include "host/common/Descriptor.h"

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace lunko::testing {

/// A TCP server on loopback that does exactly what a test says, however rude. The script runs once for each connection,
/// on a thread of its own; the connection closes when it returns.
class ScriptedServer {
public:
    class Peer {
    public:
        explicit Peer(int socket) : _socket(socket) {}

        /// What has come, once anything has; nothing when the client has gone or the server is stopping.
        std::string receive() const;
        /// One whole HTTP request, its body included.
        std::string receiveRequest() const;
        /// False when the client has gone.
        bool send(std::string_view bytes) const;
        /// Keeps silent until the client has gone or the server is stopping.
        void hang() const;

    private:
        int _socket;
    };

    using Script = std::function<void(const Peer&)>;

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    int port() const { return _port; }
    std::string url(std::string_view path = "/") const;

private:
    void serve();

    Script _script;
    host::Descriptor _listener;
    int _port = 0;
    std::thread _thread;
};

} // namespace lunko::testing
