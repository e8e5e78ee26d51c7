/*
 * Registers the basic services with the injector: time, files, settings and error tracking, then
 * languages and text, then the outward services. Types bound without an interface, such as
 * SessionService, are asked for by their own class.
 */
#include "library/settingsandservices/FoundationModule.h"

#include "library/settingsandservices/SessionService.h"
#include "library/settingsandservices/facebook/Facebook.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"
#include "library/settingsandservices/logging/ErrorTracker.h"
#include "library/util/EnterFrameTicker.h"

namespace lunko {

void FoundationModule::configure(Injector& injector) const
{
    // The ticker is created here, while the module is being configured; the other bindings name a
    // type for the injector to build.
    injector.bindInstance<ITicker>(make<EnterFrameTicker>());
    injector.bind<IClock, Clock>();
    injector.bind<IFileManager, FileManager>();
    injector.bind<ISettings, Settings>();
    injector.bindShared<SessionService>();
    injector.bind<IErrorTracker, ErrorTracker>();

    injector.bind<ILanguages, Languages>();
    injector.bind<ILanguagesDirectories, LanguagesDirectories>();
    injector.bind<ILocalizationService, LocalizationService>();
    injector.bindShared<LocalizedTextFieldFactory>();

    injector.bindShared<ILunkoService, LunkoService>();
    injector.bindShared<IFacebook, Facebook>();
}

} // namespace lunko
