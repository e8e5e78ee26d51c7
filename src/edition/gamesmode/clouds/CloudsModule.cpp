/*
 * Binds the interfaces of this game's assets, view and unlock code to their classes, so that users
 * can ask the injector for an interface alone.
 */
#include "edition/gamesmode/clouds/CloudsModule.h"

#include "edition/gamesmode/clouds/CloudsView.h"
#include "edition/gamesmode/clouds/unlock/CloudsUnlockBuilder.h"

namespace lunko::clouds {

void CloudsModule::configure(Injector& injector) const
{
    injector.bind<ICloudsUnlockBuilder, CloudsUnlockBuilder>();
    injector.bind<ICloudsUnlockAssets, CloudsUnlockAssets>();
    injector.bind<ICloudsAssets, CloudsAssets>();
    injector.bind<ICloudsView, CloudsView>();
}

} // namespace lunko::clouds
