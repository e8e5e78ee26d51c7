#pragma once

#include "runtime/core/Handler.h"
#include "runtime/core/Object.h"

#include <string>
#include <string_view>

namespace lunko {

/// All come as events of their own. After `onClosed` or `onFailure` nothing more comes.
struct TcpHandlers {
    Handler<> onConnected;
    /// Bytes as they arrive, cut anywhere.
    Handler<std::string_view> onData;
    /// The peer has closed the connection.
    Handler<> onClosed;
    Handler<const std::string&> onFailure;
};

/// Destroying it, or letting go of it, closes it silently.
class TcpConnection : public virtual Object {
public:
    virtual bool isConnected() const = 0;
    /// Never blocks. Throws IoError unless connected.
    virtual void write(std::string_view bytes) = 0;
};

/// The port to TCP.
class ITcpConnector {
public:
    virtual ~ITcpConnector() = default;

    virtual Ref<TcpConnection> connect(const std::string& host, int port, TcpHandlers handlers) = 0;
};

} // namespace lunko
