/*
 * Narrows the runtime's time to an int, stopping at 2147483647, about 24.8 days, instead of
 * overflowing.
 */
#include "library/util/Clock.h"

#include "runtime/Runtime.h"

#include <algorithm>
#include <limits>

namespace lunko {

int Clock::getCurrentTime() const
{
    return static_cast<int>(std::min<Milliseconds>(runtime().now(), std::numeric_limits<int>::max()));
}

} // namespace lunko
