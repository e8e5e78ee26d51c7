#include "library/settingsandservices/logging/LocalTime.h"

#include "runtime/Runtime.h"
#include "runtime/core/System.h"

#include <array>
#include <ctime>

namespace lunko {

std::string formatLocalTime(DateTimeStyle style)
{
    // Every line of the log is stamped, and many come within the same second.
    struct Stamp {
        std::time_t time = -1;
        std::string text;
    };
    thread_local std::array<Stamp, 2> stamps;
    Stamp& stamp = stamps[style == DateTimeStyle::Short ? 0 : 1];

    const std::time_t now = runtime().system().calendarTime();
    if (now != stamp.time) {
        std::tm local{};
        localtime_r(&now, &local);
        char text[128];
        stamp.text.assign(
            text, std::strftime(text, sizeof text, style == DateTimeStyle::Short ? "%x %R" : "%d %b %Y %X", &local));
        stamp.time = now;
    }
    return stamp.text;
}

} // namespace lunko
