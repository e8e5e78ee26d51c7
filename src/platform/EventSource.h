#pragma once

#include "runtime/core/Handler.h"
#include "runtime/core/Object.h"

#include <algorithm>
#include <any>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lunko {

/// The text of a type of event, with the class of the events that carry it.
template <class Event>
struct EventType {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
};

/// Keeps listeners for each type of event, and calls them at once, in the order in which they were added.
///
/// A listener is known by its owner: one added for a type that its owner already listens to changes nothing. A dispatch
/// works on the list as it stood when it began.
class EventSource : public virtual Object {
public:
    template <class Event>
    void addEventListener(EventType<Event> type, std::type_identity_t<Handler<const Event&>> listener)
    {
        auto& listeners = listenersOf(type);
        std::erase_if(listeners, [](const auto& known) { return !known; });
        if (std::ranges::none_of(listeners, [&](const auto& known) { return known.hasSameOwner(listener); }))
            listeners.push_back(std::move(listener));
    }

    template <class Event>
    void removeEventListener(EventType<Event> type, const Owner* owner)
    {
        std::erase_if(listenersOf(type), [owner](const auto& known) { return known.isOwnedBy(owner); });
    }

protected:
    template <class Event>
    void dispatchEvent(const Event& event)
    {
        const auto listeners = listenersOf(EventType<Event>{event.type});
        for (const auto& listener : listeners)
            listener(event);
    }

private:
    template <class Event>
    auto& listenersOf(EventType<Event> type)
    {
        using Listeners = std::vector<Handler<const Event&>>;
        return std::any_cast<Listeners&>(_listeners.try_emplace(type.text, Listeners()).first->second);
    }

    std::map<std::string_view, std::any> _listeners;
};

} // namespace lunko
