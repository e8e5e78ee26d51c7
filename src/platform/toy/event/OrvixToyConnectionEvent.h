#pragma once

#include "platform/EventSource.h"

namespace lunko {

class OrvixToy;

/// A scanner has connected a toy, or a toy has lost its connection.
struct OrvixToyConnectionEvent {
    static constexpr EventType<OrvixToyConnectionEvent> CONNECTED{"CONNECTED"};
    static constexpr EventType<OrvixToyConnectionEvent> DISCONNECTED{"DISCONNECTED"};

    std::string_view type;
    Ref<OrvixToy> toy;
    EventSource& target; ///< The scanner or the toy that dispatched it.
};

} // namespace lunko
