#pragma once

#include <string>

namespace lunko {

/// What a level title shows in place of a number after a game's last level.
inline constexpr const char* COMING_SOON_ANIMATION = "coming_soon";

/// The word by which the art names the animation or the bone of a number, from "zero" to "twenty_six". Throws for any
/// other number.
std::string numberWord(int number);

} // namespace lunko
