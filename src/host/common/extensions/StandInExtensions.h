#pragma once

#include "host/common/DeviceOptions.h"
#include "host/common/extensions/BoardSocket.h"
#include "runtime/extensions/Extension.h"

#include <functional>
#include <map>
#include <string>

namespace lunko::host {

/// The native extensions of the device that a host stands for. A desktop has the video player alone.
class StandInExtensions final : public IExtensions {
public:
    using Factory = std::function<Ref<ExtensionContext>()>;

    StandInExtensions(DeviceKind kind, IoPoller& poller);

    /// Gives the device an extension, or replaces the one that it has.
    void add(std::string identifier, Factory factory);
    void remove(const std::string& identifier);

    Ref<ExtensionContext> createContext(std::string_view identifier) override;

    /// What the Bluetooth extension finds. It is on at the start.
    VirtualBoard& board() { return _board; }
    /// Hands the board over to whoever connects to that loopback port (0 picks one), and gives the port.
    int listenForBoard(int port) { return _boardSocket.emplace(_board, _poller, port).port(); }

private:
    template <class StandIn>
    void add()
    {
        add(StandIn::IDENTIFIER, [] { return make<StandIn>(); });
    }

    IoPoller& _poller;
    VirtualBoard _board;
    std::optional<BoardSocket> _boardSocket;
    std::map<std::string, Factory, std::less<>> _factories;
};

} // namespace lunko::host
