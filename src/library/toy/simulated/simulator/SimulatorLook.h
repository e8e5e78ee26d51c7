#pragma once

#include "runtime/display/Image.h"
#include "runtime/text/TextField.h"

#include <string_view>

/// The drawings and the lettering of the on-screen board.
namespace lunko::simulator_look {

inline constexpr Color DARK_INK = 0x3B3355;
inline constexpr Color LIGHT_INK = 0xFFF8E8;

/// Throws when the sheet lacks it.
Drawing drawing(std::string_view id);
/// The picture of the figure, location or button of that alias. An edition need not draw any.
std::optional<Drawing> icon(std::string_view alias);

/// Small text, wrapped and centred in the area.
Ref<TextField> label(const Rect& area, std::string text, double size, Color color);

} // namespace lunko::simulator_look
