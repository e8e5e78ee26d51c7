/*
 * Ties each of the four games to the controller class that runs it. The controllers' headers are
 * included here and not in the class's header, so code that only needs a provider does not depend
 * on them.
 */
#include "edition/gamesmode/gamesProviders/GamesControllerProviders.h"

#include "edition/gamesmode/catchme/CatchMeGameController.h"
#include "edition/gamesmode/clouds/CloudsViewController.h"
#include "edition/gamesmode/painterpaths/PainterPathsViewController.h"
#include "edition/gamesmode/reciperace/RecipeRaceController.h"

namespace lunko {

Ref<IGameControllerProvider> GamesControllerProviders::CatchMeProvider() const
{
    return providerOf<catchme::CatchMeGameController>();
}

Ref<IGameControllerProvider> GamesControllerProviders::ConnectTheDotsProvider() const
{
    // The painterpaths game goes by ConnectTheDots in this class.
    return providerOf<painterpaths::PainterPathsViewController>();
}

Ref<IGameControllerProvider> GamesControllerProviders::CloudsProvider() const
{
    return providerOf<clouds::CloudsViewController>();
}

Ref<IGameControllerProvider> GamesControllerProviders::RecipeRaceProvider() const
{
    return providerOf<reciperace::RecipeRaceController>();
}

} // namespace lunko
