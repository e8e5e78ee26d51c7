#pragma once

#include <string>

namespace lunko {

enum class DateTimeStyle { Short, Medium };

/// The local date and time of this moment, date first, in the process's locale.
std::string formatLocalTime(DateTimeStyle style);

} // namespace lunko
