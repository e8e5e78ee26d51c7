/*
 * Binds the coordinate system and the stages as themselves, and the sound mixer under its
 * interface, with `bindShared`; the skip button, the loading screen and their assets go under
 * their interfaces with `bind`.
 */
#include "library/ToolkitModule.h"

#include "library/dependencies/layout/Stages.h"
#include "library/media/SoundMixer.h"
#include "library/sharedUI/LoadingScreen.h"
#include "library/sharedUI/SkipDragonButton.h"

namespace lunko {

void ToolkitModule::configure(Injector& injector) const
{
    injector.bindShared<CoordinateSystem>();
    injector.bindShared<Stages>();
    injector.bindShared<ISoundMixer, SoundMixer>();
    injector.bind<ISkipDragonButtonAssets, SkipDragonButtonAssets>();
    injector.bind<ISkipDragonButton, SkipDragonButton>();
    injector.bind<ILoadingScreenAssets, LoadingScreenAssets>();
    injector.bind<ILoadingScreen, LoadingScreen>();
}

} // namespace lunko
