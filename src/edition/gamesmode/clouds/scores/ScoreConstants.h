/*
 * Holds the strings by which the score screen's code reaches its armature, animations and bones,
 * and the two tags that sort play list entries. The code and the art meet only through these
 * texts, so a string changed here needs the same change in the art.
 */
#pragma once

namespace lunko::clouds {

/// The names in the score screen's art.
struct ScoreConstants {
    static constexpr char ARMATURE_NAME[] = "clouds_game_scoring";

    static constexpr char ANIMATION_ENTER[] = "enter";
    /// A star's animation and its bone have one name.
    static constexpr char ANIMATION_STAR1[] = "star1";
    static constexpr char ANIMATION_STAR2[] = "star2";
    static constexpr char ANIMATION_STAR3[] = "star3";
    static constexpr char ANIMATION_FIGUREPOPPING[] = "figure_poping";
    static constexpr char ANIMATION_ALLOUT[] = "all_out";
    static constexpr char ANIMATION_LEVEL_TEMPLATE[] = "level{0}";
    static constexpr char ANIMATION_COMING_SOON[] = "coming_soon";
    static constexpr char ANIMATION_EXIT[] = "exit";

    static constexpr char ANIMATION_CLOUDCOVER_STAR1[] = "cloud_cover_star1";
    static constexpr char ANIMATION_CLOUDCOVER_STAR2[] = "cloud_cover_star2";
    static constexpr char ANIMATION_CLOUDCOVER_STAR3[] = "cloud_cover_star3";
    static constexpr char ANIMATION_LEVELS_DIGITS[] = "levels_digits";
    static constexpr char ANIMATION_LEVELS_DIGIT[] = "levels_digit";
    // Filled in by substitution: "doctor" would give "doctor_poping". The single p belongs to the
    // name, as in the animation's own.
    static constexpr char ANIMATION_FIGUREPOPPING_BONE_TEMPLATE[] = "{0}_poping";

    // The two types are tags of the code, not names in the art: LevelSpecificScoreAnimation passes
    // this one, ScoreAnimation's public constructor the other.
    static constexpr char SCOREANIMATION_TYPE_LEVEL[] = "level";
    static constexpr char SCOREANIMATION_TYPE_GENERAL[] = "general";
};

} // namespace lunko::clouds
