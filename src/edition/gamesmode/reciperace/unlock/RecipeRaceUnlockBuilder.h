/*
 * Gives this game its own asset and builder types for the level menu, leaving the behaviour to the
 * shared base classes.
 */
#pragma once

#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockBuilder.h"

namespace lunko::reciperace {

// Adds no members, but as a separate type it lets the builder's constructor accept only this
// game's assets.
class IRecipeRaceUnlockAssets : public virtual IGamesUnlockAssets {};

class RecipeRaceUnlockAssets final : public GamesUnlockAssets, public IRecipeRaceUnlockAssets {
public:
    // Static, so it can be handed to the base constructor before this object's own members exist.
    static constexpr char Assets[] = "games/reciperace/LevelMenu";

    RecipeRaceUnlockAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories)
        : GamesUnlockAssets(std::move(toyManager), languagesDirectories, Assets)
    {}
};

class IRecipeRaceUnlockBuilder : public virtual IGamesUnlockBuilder {};

class RecipeRaceUnlockBuilder final : public GamesUnlockBuilder, public IRecipeRaceUnlockBuilder {
public:
    RecipeRaceUnlockBuilder(Ref<IRecipeRaceUnlockAssets> assets, Ref<ISettings> settings)
        : GamesUnlockBuilder(std::move(assets), std::move(settings))
    {}
};

} // namespace lunko::reciperace
