#include "edition/settings/LunkoTownSettingsModule.h"

#include "edition/settings/LunkoTownAppseeSettings.h"
#include "edition/settings/LunkoTownFacebookSettings.h"
#include "edition/settings/LunkoTownLanguagesSettings.h"

namespace lunko {

void LunkoTownSettingsModule::configure(Injector& injector) const
{
    injector.bind<IAppseeSettings, LunkoTownAppseeSettings>();
    injector.bind<IFacebookSettings, LunkoTownFacebookSettings>();
    injector.bind<ILanguagesDirectoriesSettings, LunkoTownLanguagesDirectoriesSettings>();
    injector.bindShared<ILanguagesSettings, LunkoTownLanguagesSettings>();
}

} // namespace lunko
