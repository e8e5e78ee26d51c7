/*
 * Binds create mode's interfaces to the town's classes: the themes and their assets, the camera
 * menu, the select, watch and tutorial parts, and the login. LunkoTownModule installs it together
 * with the other modes.
 */
#include "edition/createmode/LunkoTownCreateModule.h"

#include "edition/createmode/LunkoTownCreateThemesAssets.h"
#include "edition/createmode/LunkoTownCreateThemesView.h"
#include "edition/createmode/TownCreateSupportedVisitingFigures.h"
#include "edition/createmode/facebooklogin/FacebookLoginAssets.h"
#include "edition/createmode/record/LunkoTownCreateCameraMenuView.h"
#include "edition/createmode/selectmenu/LunkoTownCreateSelectMenuAssets.h"
#include "edition/createmode/tutorial/LunkoTownCreateModeTutorialFigures.h"
#include "edition/createmode/tutorial/LunkoTownCreateTutorialAssets.h"
#include "edition/createmode/watch/LunkoTownCreateWatchAssets.h"

namespace lunko {

void LunkoTownCreateModule::configure(Injector& injector) const
{
    // The themes view, the camera menu view and the themes' assets belong together: a theme added
    // to one needs its counterpart in the others, under the same name from ThemesConstants.
    injector.bind<ICreateThemes, LunkoTownCreateThemesView>();
    injector.bind<ICreateThemesAssets, LunkoTownCreateThemesAssets>();
    injector.bind<ICreateModeSupportedVisitingFigures, TownCreateSupportedVisitingFigures>();
    injector.bind<ICreateCameraMenuView, LunkoTownCreateCameraMenuView>();
    injector.bind<ICreateSelectMenuAssets, LunkoTownCreateSelectMenuAssets>();
    injector.bind<ICreateWatchAssets, LunkoTownCreateWatchAssets>();
    injector.bind<ICreateTutorialAssets, LunkoTownCreateTutorialAssets>();
    injector.bind<ICreateModeTutorialFigures, LunkoTownCreateModeTutorialFigures>();
    injector.bind<IFacebookLoginAssets, FacebookLoginAssets>();
}

} // namespace lunko
