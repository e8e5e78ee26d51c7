/*
 * Carries what happened on the board, as a figure, a location and a type of event, to the choice
 * that picks the next clip. The values cannot change after construction and are kept as given.
 */
#pragma once

#include "library/util/Text.h"

namespace lunko {

/// A board event as a choice judges it.
class StoryEvent {
public:
    // Lower case, as options store their own type in lower case.
    static constexpr const char* EVENT_TYPE_ATTACH = "attach";
    static constexpr const char* EVENT_TYPE_DETACH = "detach";

    // Changes no letter case: the option does that when it compares.
    StoryEvent(std::string figureAlias, std::string locationAlias, std::string eventType)
        : _figureAlias(std::move(figureAlias)), _locationAlias(std::move(locationAlias)),
          _eventType(std::move(eventType))
    {}

    const std::string& figureAlias() const { return _figureAlias; }
    const std::string& locationAlias() const { return _locationAlias; }
    const std::string& eventType() const { return _eventType; }

    std::string toString() const
    {
        return substitute("Figure={0} Location={1}, EventType={2}", _figureAlias, _locationAlias, _eventType);
    }

private:
    std::string _figureAlias;
    std::string _locationAlias;
    std::string _eventType;
};

} // namespace lunko
