/*
 * Binds the game's interfaces to their implementations, so that the injector can supply the view,
 * game state, unlock builder and both asset sets to code that names just the interfaces.
 */
#include "edition/gamesmode/reciperace/RecipeRaceModule.h"

#include "edition/gamesmode/reciperace/GameState.h"
#include "edition/gamesmode/reciperace/RecipeRaceView.h"
#include "edition/gamesmode/reciperace/unlock/RecipeRaceUnlockBuilder.h"

namespace lunko::reciperace {

void RecipeRaceModule::configure(Injector& injector) const
{
    injector.bind<IRecipeRaceUnlockBuilder, RecipeRaceUnlockBuilder>();
    injector.bind<IRecipeRaceUnlockAssets, RecipeRaceUnlockAssets>();
    injector.bind<IRecipeRaceAssets, RecipeRaceAssets>();
    injector.bind<IRecipeRaceView, RecipeRaceView>();
    injector.bind<IGameState, GameState>();
}

} // namespace lunko::reciperace
