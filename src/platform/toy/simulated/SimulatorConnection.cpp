/*
 * Opens one TCP connection through the runtime and turns its callbacks into signals, letting go of
 * the connection before either kind of ending is announced.
 */
#include "platform/toy/simulated/SimulatorConnection.h"

#include "runtime/Runtime.h"
#include "runtime/core/Error.h"

namespace lunko::detail {

SimulatorConnection::SimulatorConnection(const std::string& address, int port)
{
    TcpHandlers handlers;
    handlers.onConnected = {this, [this] { connected(); }};
    handlers.onData = {this, [this](std::string_view bytes) { received(bytes); }};
    handlers.onClosed = {this, [this] { end(closedByPeer); }};
    handlers.onFailure = {this, [this] { end(failed); }};
    _tcp = runtime().tcp().connect(address, port, std::move(handlers));
}

void SimulatorConnection::write(std::string_view bytes)
{
    if (!_tcp)
        throw IoError("The connection to the toy simulator is closed");
    _tcp->write(bytes);
}

void SimulatorConnection::end(Signal<>& reason)
{
    // Closing comes first, so a listener to the reason already finds isAlive() false.
    close();
    reason();
}

} // namespace lunko::detail
