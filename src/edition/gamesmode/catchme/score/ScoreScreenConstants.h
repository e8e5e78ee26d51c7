/*
 * Holds the names and numbers for this game's score screen, all fixed at compile time.
 */
#pragma once

#include "runtime/core/Units.h"

namespace lunko::catchme {

/// The names in the score screen's art.
struct ScoreScreenConstants {
    static constexpr char SCORE_ARMATURE_NAME[] = "catch_me_score";
    static constexpr char ANIMATION_ENTER[] = "enter";
    static constexpr char SCORE_ANIMATION_SCORE_ENTER[] = "score_enter";
    // The {0} is a slot to be filled in before use, so this is a pattern and not itself an
    // animation name.
    static constexpr char SCORE_ANIMATION_TEMPLATE_FIGURE[] = "{0}_count";
    // Filled with 2, this gives "star2".
    static constexpr char SCORE_ANIMATION_STAR_TEMPLATE[] = "star{0}";
    static constexpr char SCORE_ANIMATION_EXIT[] = "score_exit";
    static constexpr char SCORE_BONE_OVERALLSCORE_COUNT[] = "score_count";
    static constexpr char SCORE_BONE_OVERALLSCORE_SHADOW[] = "score_count shadow";
    static constexpr char SCORE_BONE_INDIVIDUALSCORE_COUNT[] = "count";
    static constexpr char SCORE_BONE_STARS[] = "stars";
    /// Of counting, for each star.
    static constexpr Milliseconds OVERALL_SCORE_SINGLE_START_ANIMATION_DURATION = 1000;
    static constexpr int POINTS_PER_CATCH = 123;
};

} // namespace lunko::catchme
