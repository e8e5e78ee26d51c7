#pragma once

#include "library/toy/ToyFigure.h"
#include "library/toy/ToyLocation.h"

#include <string_view>

namespace lunko {

/// A figure was put on a location, lifted from it, or lifted and put straight back.
struct LocationUpdateEvent {
    static constexpr std::string_view ATTACH = "ATTACH";
    static constexpr std::string_view DETACH = "DETACH";
    static constexpr std::string_view DETACH_ATTACH = "DETACH_ATTACH";

    std::string_view type;
    Ref<ToyLocation> location;
    Ref<ToyFigure> figure;
};

} // namespace lunko
