#include "library/settingsandservices/logging/LocalTime.h"

#include "runtime/Runtime.h"
#include "runtime/core/System.h"

#include <ctime>

namespace lunko {

std::string formatLocalTime(DateTimeStyle style)
{
    const std::time_t now = runtime().system().calendarTime();
    std::tm local{};
    localtime_r(&now, &local);

    char text[128];
    return {text, std::strftime(text, sizeof text, style == DateTimeStyle::Short ? "%x %R" : "%d %b %Y %X", &local)};
}

} // namespace lunko
