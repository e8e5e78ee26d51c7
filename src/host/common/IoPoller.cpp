/*
 * Waits on many descriptors through one epoll instance and hands each ready one to its handler.
 * watch and forget keep the kernel's list and _watches in step; poll looks handlers up by
 * descriptor and runs them through the event loop.
 */
#include "host/common/IoPoller.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <sys/epoll.h>

#include <array>
#include <cmath>

namespace lunko::host {

IoPoller::IoPoller() : _epoll(epoll_create1(EPOLL_CLOEXEC))
{
    if (!_epoll)
        throw IoError(describeLastError("Cannot watch sockets"));
}

void IoPoller::watch(int descriptor, Readiness interest, Handler<Readiness> onReady)
{
    epoll_event event{.events = (interest.read ? EPOLLIN : 0U) | (interest.write ? EPOLLOUT : 0U)};
    event.data.fd = descriptor;
    // Changing comes first and fails for a descriptor that epoll does not know, which is then
    // added.
    if (epoll_ctl(_epoll.get(), EPOLL_CTL_MOD, descriptor, &event) != 0 &&
        epoll_ctl(_epoll.get(), EPOLL_CTL_ADD, descriptor, &event) != 0)
        throw IoError(describeLastError("Cannot watch a socket"));
    _watches[descriptor] = std::move(onReady);
}

void IoPoller::forget(int descriptor)
{
    if (_watches.erase(descriptor) > 0)
        epoll_ctl(_epoll.get(), EPOLL_CTL_DEL, descriptor, nullptr);
}

bool IoPoller::poll(Milliseconds timeout)
{
    if (_watches.empty() && timeout <= 0)
        return false;

    std::array<epoll_event, 32> events;
    // Rounded up, so that a wait of 0.4 ms becomes 1 ms and not a return at once. A failed wait
    // gives -1, which skips the loop.
    const int count = epoll_wait(_epoll.get(), events.data(), events.size(), static_cast<int>(std::ceil(timeout)));
    for (int i = 0; i < count; ++i) {
        const epoll_event& event = events[i];
        // An earlier handler of this batch may have forgotten this descriptor. The braces copy the
        // field, because epoll_event is packed and cannot lend a reference to it.
        const auto watch = _watches.find(int{event.data.fd});
        if (watch == _watches.end())
            continue;
        if (!watch->second) {
            forget(event.data.fd);
            continue;
        }
        // epoll reports a hang-up or an error even when not asked; a reader learns of it by
        // reading.
        const Readiness readiness{.read = (event.events & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0,
                                  .write = (event.events & EPOLLOUT) != 0};
        runtime().loop().dispatch([&] { watch->second(readiness); });
    }
    return count > 0;
}

} // namespace lunko::host
