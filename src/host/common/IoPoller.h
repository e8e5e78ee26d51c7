#pragma once

#include "host/common/Descriptor.h"
#include "runtime/core/Handler.h"
#include "runtime/core/Units.h"

#include <map>

namespace lunko::host {

/// Gathers every socket of a host behind one descriptor, so that all input and output stays on the one thread.
/// Real-time waits are descriptors too, so a host has no timeout to keep: it calls `poll` when `descriptor()` is
/// readable.
class IoPoller {
public:
    struct Readiness {
        bool read = false; ///< Also set when the peer has gone or the socket has failed.
        bool write = false;
    };

    IoPoller();

    int descriptor() const { return _epoll.get(); }

    /// Calls the handler from `poll` for as long as the descriptor is ready. Watching again replaces the watch.
    void watch(int descriptor, Readiness interest, Handler<Readiness> onReady);
    /// Must come before the descriptor is closed.
    void forget(int descriptor);

    /// Waits that long at most, in real time, runs the handler of each ready descriptor as an event, and tells whether
    /// there were any.
    bool poll(Milliseconds timeout = 0);

private:
    Descriptor _epoll;
    std::map<int, Handler<Readiness>> _watches;
};

} // namespace lunko::host
