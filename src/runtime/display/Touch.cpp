/*
 * Looks for the object itself in the path, by address.
 */
#include "runtime/display/Touch.h"

#include <algorithm>

namespace lunko {

bool TouchEvent::isOn(const DisplayObject& object) const
{
    return std::ranges::find(path, &object) != path.end();
}

} // namespace lunko
