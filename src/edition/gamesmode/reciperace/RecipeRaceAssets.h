/*
 * Names the sounds, movie and asset subsets of the game behind an interface, so that callers ask
 * for a purpose and not for a file. Sounds take one of two routes: effect() puts
 * "games/reciperace/" before the name, while the numbered spoken lines go to getSoundFromFileName
 * with the bare file name. Most getters are a fixed name on one of these routes; the two that take
 * an argument are defined in the source file and can return null. Subsets are given by path,
 * either whole or as a prefix to which a level number is added.
 */
#pragma once

#include "library/modules/gamesmode/GameAssets.h"

namespace lunko::reciperace {

/// The kitchen, the figures and the town basket for the whole game; the ingredients and the dish of each level in the
/// level's own subset.
class IRecipeRaceAssets : public virtual IGameAssets {
public:
    virtual Ref<Sound> getHelpFerbinSound() = 0;
    virtual Ref<Sound> getBringChefFerbinSound() = 0;
    virtual Ref<Sound> getEstablishEnterSound() = 0;
    /// None for an alias that never helps.
    virtual Ref<Sound> getFigureWillGetItSound(std::string_view figureAlias) = 0;
    // Part of the wording after a mistake; it has a spoken line, whereas wrongRecipeSound is an
    // effect.
    virtual Ref<Sound> getWrongIngredientSound() = 0;
    virtual Ref<Sound> getTryAgainSound() = 0;
    virtual Ref<Sound> challengeEnterSound() = 0;
    virtual Ref<Sound> challengeExitSound() = 0;
    virtual Ref<Sound> wrongRecipeSound() = 0;
    virtual Ref<Sound> spawnIngredientSound() = 0;
    virtual Ref<Sound> closeWindowSound() = 0;
    virtual Ref<Sound> transitionLevelSound() = 0;
    virtual Ref<Sound> pickupSound() = 0;
    virtual Ref<Sound> presentRecipeSound() = 0;
    /// 1 to 3.
    virtual Ref<Sound> makingRecipeSound(int number) = 0;
    virtual Ref<Sound> kitchenPlaySound() = 0;
    virtual Ref<Sound> kitchenOutSound() = 0;
    virtual Ref<Sound> insertObjectSound() = 0;
    virtual Ref<Sound> ingredientsEnterSound() = 0;
    virtual Ref<Sound> ingredientsExitSound() = 0;
    virtual Ref<Sound> goodRecipeSound() = 0;
    // The tutorial's spoken lines begin here and run to getBringEgg.
    virtual Ref<Sound> getPlaceInPark() = 0;
    virtual Ref<Sound> getPlaceInSchool() = 0;
    virtual Ref<Sound> getFerbinNeedsAnEgg() = 0;
    virtual Ref<Sound> getMakeOmlet() = 0;
    virtual Ref<Sound> getGreat() = 0;
    virtual Ref<Sound> getBringEgg() = 0;
};

// Takes the loading from GameAssets and adds the names, so changing which file is played for a
// purpose needs an edit here only.
class RecipeRaceAssets final : public GameAssets, public IRecipeRaceAssets {
public:
    // This path and the next three are whole subset paths, which the constructor passes to
    // GameAssets as a list. They do not depend on the level.
    static constexpr char Kitchen[] = "games/reciperace/Kitchen";
    static constexpr char Characters[] = "games/reciperace/Characters";
    static constexpr char recipe_race_ui[] = "games/reciperace/RecipeRaceUI";
    static constexpr char recipe_race_tutorial[] = "games/reciperace/RecipeRaceTutorial";
    /// The level's number follows.
    static constexpr char IngredientsLevel[] = "games/reciperace/levels/IngredientsLevel";
    // Completed in the same way as IngredientsLevel; initLevelSubsetList always registers the two
    // together.
    static constexpr char DishLevel[] = "games/reciperace/levels/DishLevel";

    RecipeRaceAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                     Ref<IDownloadedFiles> files);

    // Passes through effect(), so the name requested is "games/reciperace/bg_sound".
    Ref<Sound> getBackgroundSound() override { return effect("bg_sound"); }
    // Given with its folder and extension, unlike the sound names, and not passed through
    // effect().
    std::string openingMovieURL() const override { return "chef_school/recipe_race.mp4"; }
    Ref<Sound> gameOpeningNarration() override { return getSoundFromFileName("66_67_68_recipe_race"); }
    Ref<Sound> gameOpeningSoundFx() override { return effect("GameOpeningFxSound"); }

    // A bare file name: sending it through effect() would put the game's folder in front and ask
    // for a different sound.
    Ref<Sound> getHelpFerbinSound() override { return getSoundFromFileName("70_help_ferbin"); }
    Ref<Sound> getBringChefFerbinSound() override { return getSoundFromFileName("72_bring_him"); }
    Ref<Sound> getEstablishEnterSound() override { return effect("establish_enter_sound"); }
    Ref<Sound> getFigureWillGetItSound(std::string_view figureAlias) override;
    Ref<Sound> getWrongIngredientSound() override { return getSoundFromFileName("76_wrong_ingredients"); }
    Ref<Sound> getTryAgainSound() override { return getSoundFromFileName("79_try_again"); }
    Ref<Sound> challengeEnterSound() override { return effect("challenge_enter_sound"); }
    Ref<Sound> challengeExitSound() override { return effect("challenge_exit_sound"); }
    Ref<Sound> wrongRecipeSound() override { return effect("wrong_recipe_sound"); }
    // Spelled in mixed case, unlike its neighbours; the string is passed on as it stands, so it
    // has to match the asset's name.
    Ref<Sound> spawnIngredientSound() override { return effect("spawnIngredient_sound"); }
    Ref<Sound> closeWindowSound() override { return effect("close_window_sound"); }
    // The asset's name differs from the method's, so a search for "transition" does not find the
    // file.
    Ref<Sound> transitionLevelSound() override { return effect("ui_enter_sound"); }
    Ref<Sound> pickupSound() override { return effect("pickup_sound"); }
    Ref<Sound> presentRecipeSound() override { return effect("present_recipe_sound"); }
    // Puts the number into the name: 2 asks for "making_recipe_2_sound".
    Ref<Sound> makingRecipeSound(int number) override;
    Ref<Sound> kitchenPlaySound() override { return effect("kitchen_play_sound"); }
    Ref<Sound> kitchenOutSound() override { return effect("kitchen_out_sound"); }
    // Another asset whose name is not simply the method's: it also mentions the basket.
    Ref<Sound> insertObjectSound() override { return effect("insert_object_to_basket_sound"); }
    Ref<Sound> ingredientsEnterSound() override { return effect("ingredients_enter_sound"); }
    Ref<Sound> ingredientsExitSound() override { return effect("ingredients_exit_sound"); }
    Ref<Sound> goodRecipeSound() override { return effect("good_recipe_sound"); }
    Ref<Sound> getPlaceInPark() override { return getSoundFromFileName("79c_tutorial_placePainter"); }
    Ref<Sound> getPlaceInSchool() override { return getSoundFromFileName("79d_tutorial_takeeggToChef"); }
    Ref<Sound> getFerbinNeedsAnEgg() override { return getSoundFromFileName("77_ferbin_needs_egg"); }
    Ref<Sound> getMakeOmlet() override { return getSoundFromFileName("69_make_omlet_tut"); }
    Ref<Sound> getGreat() override { return getSoundFromFileName("78_great"); }
    Ref<Sound> getBringEgg() override { return getSoundFromFileName("71_bring_egg_tut"); }

private:
    // Static, so it can use only what needs no instance; the getSound that it calls must therefore
    // be static too.
    static Ref<Sound> effect(std::string_view name);
    // Private and not called within this class, so it is reached through the base. A virtual call
    // made while the GameAssets constructor runs would not arrive here, since the derived part
    // does not exist yet.
    void initLevelSubsetList() override;
};

} // namespace lunko::reciperace
