#pragma once

#include "runtime/core/Units.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace lunko::host {

/// Something that the application was seen to do.
struct RecordedEvent {
    enum class Kind { Log, Screen, Analytics, Sound, Video, Url, Error };

    Milliseconds time = 0;
    Kind kind = Kind::Log;
    std::string text;

    /// "log", "screen" and so on.
    std::string_view kindName() const;
    bool operator==(const RecordedEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedEvent& event);

/// All the events of one run, in order.
class EventRecord {
public:
    void add(RecordedEvent event) { _events.push_back(std::move(event)); }

    const std::vector<RecordedEvent>& all() const { return _events; }
    std::vector<std::string> texts(RecordedEvent::Kind kind) const;
    /// How many events' texts hold that text.
    int count(std::string_view text) const;

    /// Looks for the text among the events after the one that was matched last; the first to hold it is matched now.
    bool matchNext(std::string_view text);
    /// Makes `matchNext` pass over all that has happened so far.
    void skipToEnd() { _firstUnmatched = _events.size(); }
    void clear() { *this = {}; }

private:
    std::vector<RecordedEvent> _events;
    std::size_t _firstUnmatched = 0;
};

} // namespace lunko::host
