/*
 * Holds the text keys that join the game's code to its art: armature names, bone names and
 * animation names, with two templates filled in per level. The view passes them to its asset set
 * and armatures exactly as spelled, so a key and the art must change together. The three
 * ingredient ids serve the rules too, since the controller judges a basket by comparing picks with
 * the first of them.
 */
#pragma once

#include <string>

namespace lunko::reciperace {

/// The names that the game's art must hold, and the three ingredients of a step.
class RecipeRaceConstants {
public:
    // An id is both the key of an ingredient in the view's map for a step and the animation that
    // makes the ingredient's inner armature show it.
    static constexpr char CORRECT_ITEM[] = "1_yes";
    static constexpr char WRONG_ITEM_TWO[] = "2_no";
    static constexpr char WRONG_ITEM_THREE[] = "3_no";
    /// Where the helping figure is before it has been placed.
    static constexpr char STRING_EMPTY[] = "";

    static constexpr char KITCHEN_ARMATURE_NAME[] = "kitchen";
    static constexpr char LEVELS_ARMATURE_NAME[] = "levels";
    static constexpr char TOWN_BASKET_ARMATURE_NAME[] = "basket_ingredients";
    static constexpr char TUTORIAL_ARMATURE_NAME[] = "racipe_race_tutorial";
    /// The level's number follows.
    static constexpr char INGREDIENTS_ARMATURE_NAME[] = "ingredients_level_";
    // Level 3 gives "recipe_level_3".
    static constexpr char LEVEL_RECIPE_ARMATURE_TEMPLATE[] = "recipe_level_{0}";

    static constexpr char KITCHEN_BONE_CHEF[] = "chef";
    // Looked up on an ingredient, not on the kitchen: shown when the ingredient lies in town,
    // hidden in the chef's basket.
    static constexpr char KITCHEN_BONE_POOF[] = "poof";
    static constexpr char KITCHEN_BONE_BASKET[] = "basket";
    static constexpr char KITCHEN_BONE_BASKET_WITH_HANDS[] = "basket_with_hands";
    static constexpr char RECIPE_BUBBLE_BONE_NAME[] = "recipe_bubble";
    static constexpr char LEVEL_RECIPE_BONE_NAME[] = "recipe_placeholder";
    static constexpr char LEVELS_BONE_NUMBER[] = "level_number";
    // Used on three owners: the chef's sketchbook, the inner armature of an ingredient, and the
    // figure's bone that carries one.
    static constexpr char INGREDIENTS_BONE_NAME[] = "ingredients";
    /// The slot's number follows, from 1.
    static constexpr char INGREDIENT_IN_BASKET_OFFSET_PREFIX[] = "ingredients";
    // Played as an animation of the level number's armature, in place of a number word, when no
    // level is left.
    static constexpr char COMING_SOON_BONE[] = "coming_soon";

    static constexpr char ANIMATION_IDLE[] = "idle";
    static constexpr char ANIMATION_CHALLENGE_ENTER[] = "challenge_enter";
    static constexpr char ANIMATION_CHALLENGE_EXIT[] = "challenge_exit";
    static constexpr char ANIMATION_INGREDIENT_ENTER[] = "ingredients_enter";
    static constexpr char ANIMATION_INGREDIENT_IDLE[] = "ingredients_idle";
    static constexpr char ANIMATION_INGREDIENT_EXIT[] = "ingredients_exit";
    static constexpr char ANIMATION_GOOD_RECIPE[] = "good_recipe";
    static constexpr char ANIMATION_MAKING_RECIPE[] = "making_recipe";
    static constexpr char ANIMATION_PRESENT_RECIPE[] = "present_recipe";
    static constexpr char ANIMATION_CLOSE_WINDOW[] = "close_window";
    static constexpr char ANIMATION_WRONG_RECIPE[] = "wrong_recipe";

    static constexpr char ANIMATION_FIGURE_KITCHEN_PLAY[] = "kitchen_play";
    static constexpr char PLAYING_FIGURE_ESTABLISH_IDLE[] = "establish_idle";
    static constexpr char PLAYING_FIGURE_ESTABLISH_HOLD[] = "establish_enter";
    static constexpr char ANIMATION_PICK_UP[] = "pick_up";
    static constexpr char PLAYING_FIGURE_ANIMATION_ADD_INGREDIENT_TO_BASKET[] = "insert_object_to_basket";
    static constexpr char PLAYING_FIGURE_ANIMATION_UPDATE_BASKET[] = "update_basket";
    static constexpr char PLAYING_FIGURE_ANIMATION_KITCHEN_WAIT[] = "kitchen_wait";
    static constexpr char PLAYING_FIGURE_ANIMATION_GOOD_RECIPE[] = "kitchen_good_recepie";
    static constexpr char PLAYING_FIGURE_ANIMATION_KITCHEN_OUT[] = "kitchen_out";

    // The title plays these four in this order.
    static constexpr char ANIMATION_TRANSITION_ZERO[] = "zero";
    static constexpr char ANIMATION_TRANSITION_ENTER[] = "enter";
    static constexpr char ANIMATION_TRANSITION_ENTER_LEVEL[] = "enter_level";
    static constexpr char ANIMATION_TRANSITION_EXIT[] = "exit";

    // The same word that numberWord() gives for 0, so an empty basket follows the naming of a
    // counted one.
    static constexpr char BASKET_EMPTY[] = "zero";
    /// The level's number and the step's, from 1.
    static constexpr char INGREDIENTS_LEVEL_ANIMATION_BASE[] = "level_{0}_{1}";

    // These five are played as animations of the tutorial armature.
    static constexpr char TUTORIAL_BONE_MAKE_OMELET[] = "make_omlet";
    static constexpr char TUTORIAL_BONE_BRING_EGG[] = "bring_egg";
    static constexpr char TUTORIAL_BONE_BLACK_SHADE[] = "enter_black";
    static constexpr char TUTORIAL_BONE_FIGURE_PARK[] = "place_figure_park";
    static constexpr char TUTORIAL_BONE_FIGURE_SCHOOL[] = "place_figure_school";

    /// The highest number that a level title, a basket or the sketchbook shows.
    static constexpr int LAST_NUMBER_WORD = 25;

    /// The animation that shows the number, from "zero" to "twenty_five". Throws for any other number.
    static std::string numberWord(int number);
};

} // namespace lunko::reciperace
