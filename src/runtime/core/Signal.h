#pragma once

#include "runtime/core/Handler.h"

#include <vector>

namespace lunko {

/// Names one listener of one signal.
enum class ListenerId : unsigned { None = 0 };

/// A list of listeners, called in the order in which they were added.
///
/// It may change while it is walked: a listener removed before its turn is not called, and one that is added is first
/// called the next time. A listener leaves by itself when its owner is destroyed.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ListenerId add(Handler<Args...> handler)
    {
        prune();
        _listeners.push_back({ListenerId{++_lastId}, std::move(handler)});
        return _listeners.back().id;
    }

    void remove(ListenerId id)
    {
        removeIf([id](const Listener& listener) { return listener.id == id; });
    }

    /// Removes every listener of that owner.
    void remove(const Owner* owner)
    {
        removeIf([owner](const Listener& listener) { return listener.handler.isOwnedBy(owner); });
    }

    void clear()
    {
        removeIf([](const Listener&) { return true; });
    }

    bool hasListeners() const
    {
        return contains([](const Listener&) { return true; });
    }

    bool hasListener(const Owner* owner) const
    {
        return contains([owner](const Listener& listener) { return listener.handler.isOwnedBy(owner); });
    }

    /// Calls the listeners. An error that one of them throws passes to the caller.
    void operator()(Args... args)
    {
        const Walk walk(_walks);
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i)
            _listeners[i].handler(args...);
    }

private:
    struct Listener {
        ListenerId id;
        Handler<Args...> handler;
    };

    struct Walk {
        explicit Walk(unsigned& count) : walks(++count) {}
        ~Walk() { --walks; }

        unsigned& walks;
    };

    bool contains(auto matches) const
    {
        for (const Listener& listener : _listeners)
            if (listener.handler && matches(listener))
                return true;
        return false;
    }

    void removeIf(auto matches)
    {
        for (Listener& listener : _listeners)
            if (matches(listener))
                listener.handler = nullptr;
        prune();
    }

    void prune()
    {
        if (_walks == 0)
            std::erase_if(_listeners, [](const Listener& listener) { return !listener.handler; });
    }

    std::vector<Listener> _listeners;
    unsigned _lastId = 0;
    unsigned _walks = 0;
};

} // namespace lunko
