#pragma once

#include "library/util/Text.h"

#include <utility>

namespace lunko {

/// The text forms of the items, with "," between them.
std::string joinTexts(const auto& items)
{
    std::string joined;
    for (const char* separator = ""; const auto& item : items)
        joined += std::exchange(separator, ",") + toText(item);
    return joined;
}

} // namespace lunko
