#pragma once

#include "runtime/display/Geometry.h"

#include <vector>

namespace lunko::tools {

/// Where rectangles lie on pages that are no larger than they need to be. Every place and every side of a page is a
/// sum of the rectangles' sides, so whatever number those are all multiples of, these are too.
struct AtlasLayout {
    struct Place {
        std::size_t page = 0;
        int x = 0;
        int y = 0;
    };

    std::vector<Size> pages;
    std::vector<Place> places; ///< One for each rectangle.

    /// No rectangle may have a side over `maxSide`.
    static AtlasLayout of(const std::vector<Size>& rectangles, int maxSide);
};

} // namespace lunko::tools
