/*
 * Tells the injector which LunkoTown class answers for each settings interface, so that code
 * asking for an interface stays free of the edition's names. It only registers pairs and reads no
 * setting itself.
 */
#include "edition/settings/LunkoTownSettingsModule.h"

#include "edition/settings/LunkoTownAppseeSettings.h"
#include "edition/settings/LunkoTownContentSettings.h"
#include "edition/settings/LunkoTownFacebookSettings.h"
#include "edition/settings/LunkoTownLanguagesSettings.h"

namespace lunko {

void LunkoTownSettingsModule::configure(Injector& injector) const
{
    injector.bind<IAppseeSettings, LunkoTownAppseeSettings>();
    injector.bind<IContentVersionSettings, LunkoTownContentVersionSettings>();
    injector.bind<IFacebookSettings, LunkoTownFacebookSettings>();
    injector.bind<IGamesDirectoriesSettings, LunkoTownGamesDirectoriesSettings>();
    injector.bind<ILanguagesDirectoriesSettings, LunkoTownLanguagesDirectoriesSettings>();
    // The one pair here that goes through bindShared instead of bind.
    injector.bindShared<ILanguagesSettings, LunkoTownLanguagesSettings>();
    injector.bind<IStoriesDirectoriesSettings, LunkoTownStoriesDirectoriesSettings>();
}

} // namespace lunko
