/*
 * Tells the injector which class stands behind each interface of the games mode's frame; the
 * assets that the two views ask for are not bound here, so another module has to supply them.
 */
#include "library/modules/gamesmode/GamesModeModule.h"

#include "library/modules/gamesmode/GameOpeningVideoPlayer.h"
#include "library/modules/gamesmode/GamesDirectories.h"
#include "library/modules/gamesmode/GamesModeSelectionViewController.h"
#include "library/modules/gamesmode/GamesModeSwitcherView.h"
#include "library/sharedUI/SkippableVideoWindow.h"

namespace lunko {

void GamesModeModule::configure(Injector& injector) const
{
    injector.bind<IGamesModeSwitcherView, GamesModeSwitcherView>();
    injector.bind<IGamesModeSelectionView, GamesModeSelectionView>();
    injector.bind<IGamesModeSelectionViewController, GamesModeSelectionViewController>();
    injector.bind<IGameOpeningVideoPlayer, GameOpeningVideoPlayer>();
}

} // namespace lunko
