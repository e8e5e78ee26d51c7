/*
 * Gathers the strings by which the level screen finds its armature, animations and bones; they
 * have to match the art letter for letter, "challange_enter" included.
 */
#pragma once

namespace lunko::catchme {

/// The names in the level screen's art.
struct LevelScreenConstants {
    static constexpr char LEVEL_ARMATURE_NAME[] = "catch_me_levels";
    static constexpr char ANIMATION_ENTER[] = "enter";
    static constexpr char ANIMATION_EXIT[] = "exit";
    static constexpr char LEVEL_ANIMATION_LEVEL_ENTER[] = "enter_level";
    static constexpr char LEVEL_ANIMATION_CHALLENGE_ENTER[] = "challange_enter";
    static constexpr char LEVEL_ANIMATION_CHALLENGE_NARRATION[] = "narration";
    static constexpr char LEVEL_ANIMATION_CHALLENGE_EXIT[] = "exit";
    static constexpr char LEVEL_ANIMATION_COUNTDOWN[] = "countdown";
    // LevelScreen uses these two bones as child armatures, which play animations of their own
    // beside the parent's.
    static constexpr char LEVEL_BONE_LEVEL[] = "level";
    static constexpr char LEVEL_BONE_FIGURES[] = "figures";
    static constexpr char LEVEL_ANIMATION_COMING_SOON[] = "coming_soon";
};

} // namespace lunko::catchme
