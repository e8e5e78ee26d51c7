#pragma once

#include "library/events/SingleEvent.h"

namespace lunko {

/// Has one slot invoke another, which belongs to `owner`.
template <class... Args>
void relayEvent(SingleEvent<Args...>& from, const Owner* owner, SingleEvent<Args...>& to)
{
    from.set({owner, [&to](Args... args) { to.invoke(args...); }});
}

} // namespace lunko
