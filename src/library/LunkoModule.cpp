/*
 * Assembles the library's part of the injector configuration by handing the same injector to one
 * module per feature area. LunkoRootBase installs this module first, before the toy type's module
 * and the edition's modules, so what those add comes on top of what is registered here.
 */
#include "library/LunkoModule.h"

#include "library/OnboardingModule.h"
#include "library/ShellModule.h"
#include "library/ToolkitModule.h"
#include "library/media/MediaModule.h"
#include "library/modules/createmode/CreateModeModule.h"
#include "library/modules/createmode/facebook/CreateFacebookModule.h"
#include "library/modules/download/DownloadModeModule.h"
#include "library/modules/gamesmode/GamesModeModule.h"
#include "library/modules/storiesmode/StoriesModeModule.h"
#include "library/modules/tutorialmode/TutorialModule.h"
#include "library/modules/youtubemode/YouTubeModeModule.h"
#include "library/settingsandservices/FoundationModule.h"
#include "library/settingsandservices/download/ContentDownloadModule.h"
#include "library/toy/DetachAttachLogic.h"

namespace lunko {

void LunkoModule::configure(Injector& injector) const
{
    injector.install(FoundationModule());
    // Bound here directly, while the rest of the library's bindings come in through the installed
    // modules. It names an interface and its class; no object is requested from the injector in
    // this method.
    injector.bind<IDetachAttachLogic, DetachAttachLogic>();
    injector.install(ToolkitModule());
    injector.install(MediaModule());
    injector.install(ShellModule());
    injector.install(StoriesModeModule());
    injector.install(ContentDownloadModule());
    injector.install(YouTubeModeModule());
    injector.install(GamesModeModule());
    injector.install(CreateModeModule());
    injector.install(CreateFacebookModule());
    injector.install(DownloadModeModule());
    injector.install(TutorialModule());
    injector.install(OnboardingModule());
}

} // namespace lunko
