/*
 * Wires the edition into the library's injector. Modes with many bindings of their own come in as
 * installed modules, and the remaining interfaces are bound here one by one to the town's classes.
 */
#include "edition/LunkoTownModule.h"

#include "edition/LunkoTownBLEToySettings.h"
#include "edition/LunkoTownBoardSet.h"
#include "edition/boardguides/BoardGuideAssets.h"
#include "edition/createmode/LunkoTownCreateModule.h"
#include "edition/gamesmode/LunkoTownGamesModule.h"
#include "edition/mainmenu/EstablishingShotAssets.h"
#include "edition/mainmenu/MainMenuAssets.h"
#include "edition/settings/LunkoTownModeViewControllerSettings.h"
#include "edition/settings/LunkoTownSettingsModule.h"
#include "edition/splashscreen/SplashScreenAssets.h"
#include "edition/storiesmode/LunkoTownStoriesModule.h"
#include "edition/tutorialmode/TutorialModeAssets.h"
#include "edition/youtubemode/YouTubeModeAssets.h"

namespace lunko {

void LunkoTownModule::configure(Injector& injector) const
{
    // Each installed module runs its own configure on the injector, so create mode's bindings, for
    // instance, are found in LunkoTownCreateModule.
    injector.install(LunkoTownSettingsModule());
    injector.install(LunkoTownStoriesModule());
    injector.install(LunkoTownGamesModule());
    injector.install(LunkoTownCreateModule());
    injector.bind<IBoardSet, LunkoTownBoardSet>();
    injector.bind<IBLEToyManagerSettings, LunkoTownBLEToySettings>();
    injector.bind<IModeViewControllerSettings, LunkoTownModeViewControllerSettings>();

    // The interface and class names mostly match, but the main tutorial's interface is served by
    // TutorialModeAssets.
    injector.bind<IBoardGuideAssets, BoardGuideAssets>();
    injector.bind<IEstablishingShotAssets, EstablishingShotAssets>();
    injector.bind<IMainMenuAssets, MainMenuAssets>();
    injector.bind<IMainTutorialAssets, TutorialModeAssets>();
    injector.bind<ISplashScreenAssets, SplashScreenAssets>();
    injector.bind<IYouTubeModeAssets, YouTubeModeAssets>();
}

} // namespace lunko
