#pragma once

#include "runtime/core/Handler.h"

namespace lunko {

/// A slot with one handler, which stays set. Its owner keeps it by value and hands it out by reference, through a
/// getter whose name ends in "Event"; a second subscriber replaces the first.
template <class... Args>
class SingleEvent {
public:
    SingleEvent() = default;
    SingleEvent(SingleEvent&&) noexcept = default;
    SingleEvent& operator=(SingleEvent&&) noexcept = default;
    virtual ~SingleEvent() = default;

    void set(Handler<Args...> handler) { _handler = std::move(handler); }
    void remove() { _handler = nullptr; }

    /// Calls the handler at once, if there is one. An error that it throws passes to the caller.
    virtual void invoke(Args... args) { _handler(std::forward<Args>(args)...); }

private:
    Handler<Args...> _handler;
};

} // namespace lunko
