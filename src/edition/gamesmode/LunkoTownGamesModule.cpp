/*
 * Tells the injector which classes serve the assets of the game switcher and the game selection
 * and the provider of game configurations, then installs the four games' modules so that they can
 * add bindings of their own.
 */
#include "edition/gamesmode/LunkoTownGamesModule.h"

#include "edition/gamesmode/GamesModeAssets.h"
#include "edition/gamesmode/catchme/CatchMeModule.h"
#include "edition/gamesmode/clouds/CloudsModule.h"
#include "edition/gamesmode/gamesProviders/GamesConfigurationsProvider.h"
#include "edition/gamesmode/painterpaths/PainterPathsModule.h"
#include "edition/gamesmode/reciperace/RecipeRaceModule.h"

namespace lunko {

void LunkoTownGamesModule::configure(Injector& injector) const
{
    injector.bind<IGamesModeSwitcherAssets, GamesModeSwitcherAssets>();
    injector.bind<IGamesModeSelectionAssets, GamesModeSelectionAssets>();
    // Bound as shared, so that those who ask for it work from one provider.
    injector.bindShared<IGamesConfigurationsProvider, GamesConfigurationsProvider>();
    injector.install(catchme::CatchMeModule());
    injector.install(clouds::CloudsModule());
    injector.install(painterpaths::PainterPathsModule());
    injector.install(reciperace::RecipeRaceModule());
}

} // namespace lunko
