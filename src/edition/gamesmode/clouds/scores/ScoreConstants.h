#pragma once

#include <array>

namespace lunko::clouds {

/// The names in the score screen's art.
struct ScoreConstants {
    static constexpr char ARMATURE_NAME[] = "clouds_game_scoring";

    static constexpr char ANIMATION_ENTER[] = "enter";
    /// A star's animation and its bone have one name.
    static constexpr std::array ANIMATION_STARS{"star1", "star2", "star3"};
    static constexpr char ANIMATION_FIGUREPOPPING[] = "figure_poping";
    static constexpr char ANIMATION_ALLOUT[] = "all_out";
    static constexpr char ANIMATION_LEVEL_TEMPLATE[] = "level{0}";
    static constexpr char ANIMATION_COMING_SOON[] = "coming_soon";
    static constexpr char ANIMATION_EXIT[] = "exit";

    static constexpr std::array ANIMATION_CLOUDCOVER_STARS{"cloud_cover_star1", "cloud_cover_star2",
                                                           "cloud_cover_star3"};
    static constexpr char ANIMATION_LEVELS_DIGITS[] = "levels_digits";
    static constexpr char ANIMATION_LEVELS_DIGIT[] = "levels_digit";
    static constexpr char ANIMATION_FIGUREPOPPING_BONE_TEMPLATE[] = "{0}_poping";
};

} // namespace lunko::clouds
