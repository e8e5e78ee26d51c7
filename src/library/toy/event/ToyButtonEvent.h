#pragma once

#include <string_view>

namespace lunko {

/// The board's button was pressed or released.
struct ToyButtonEvent {
    static constexpr std::string_view DOWN = "DOWN";
    static constexpr std::string_view UP = "UP";

    std::string_view type;
};

} // namespace lunko
