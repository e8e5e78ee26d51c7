#pragma once

#include "runtime/core/Handler.h"

namespace lunko {

/// A slot with one handler, which runs at most once per setting.
template <class... Args>
class OneTimeEvent {
public:
    OneTimeEvent() = default;
    OneTimeEvent(OneTimeEvent&&) noexcept = default;
    OneTimeEvent& operator=(OneTimeEvent&&) noexcept = default;

    void setOneTime(Handler<Args...> handler) { _handler = std::move(handler); }
    void remove() { _handler = nullptr; }

    /// Empties the slot before the call, so that the handler may set the next one.
    void invoke(Args... args) { std::exchange(_handler, nullptr)(std::forward<Args>(args)...); }

private:
    Handler<Args...> _handler;
};

} // namespace lunko
