#pragma once

#include "runtime/display/Geometry.h"

#include <optional>
#include <string_view>

namespace lunko::painterpaths {

class BackgroundConfiguration {
public:
    /// Where a figure stands on the game's map, in design units. None for an alias that is no location.
    static std::optional<Point> getLocationPoint(std::string_view locationAlias);
};

} // namespace lunko::painterpaths
