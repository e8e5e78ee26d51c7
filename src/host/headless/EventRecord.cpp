/*
 * Searches and prints the events of a run. Text is matched as a case-sensitive part of an event's
 * text. Only matchNext keeps a place in the list, so a row of calls checks the order of events,
 * while count and texts look at them all.
 */
#include "host/headless/EventRecord.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace lunko::host {
namespace {

// The predicate keeps a view, so the text must outlive it.
auto holding(std::string_view text)
{
    return [text](const RecordedEvent& event) { return event.text.find(text) != std::string::npos; };
}

} // namespace

std::string_view RecordedEvent::kindName() const
{
    // Indexed by Kind, so the order must be the same as in the enum.
    constexpr std::string_view NAMES[] = {"log", "screen", "analytics", "sound", "video", "url", "error"};
    return NAMES[static_cast<int>(kind)];
}

std::ostream& operator<<(std::ostream& out, const RecordedEvent& event)
{
    return out << fmt::format("{:8.0f} {:9} {}", event.time, event.kindName(), event.text);
}

std::vector<std::string> EventRecord::texts(RecordedEvent::Kind kind) const
{
    std::vector<std::string> texts;
    for (const RecordedEvent& event : _events)
        if (event.kind == kind)
            texts.push_back(event.text);
    return texts;
}

int EventRecord::count(std::string_view text) const
{
    return int(std::ranges::count_if(_events, holding(text)));
}

bool EventRecord::matchNext(std::string_view text)
{
    const auto match = std::find_if(_events.begin() + _firstUnmatched, _events.end(), holding(text));
    if (match == _events.end())
        return false;
    // A match at index 4 makes the next search start at 5; a failed search leaves the place alone.
    _firstUnmatched = match - _events.begin() + 1;
    return true;
}

} // namespace lunko::host
