/*
 * Binds the interfaces of the tag game's view, assets and level unlocking to their classes, so
 * that a request for ICatchMeGameView is answered with a CatchMeGameView.
 */
#include "edition/gamesmode/catchme/CatchMeModule.h"

#include "edition/gamesmode/catchme/CatchMeGameView.h"
#include "edition/gamesmode/catchme/unlock/CatchMeGameUnlockBuilder.h"

namespace lunko::catchme {

void CatchMeModule::configure(Injector& injector) const
{
    injector.bind<ICatchMeGameView, CatchMeGameView>();
    injector.bind<ICatchMeAssets, CatchMeAssets>();
    injector.bind<ICatchMeGameUnlockBuilder, CatchMeGameUnlockBuilder>();
    injector.bind<ICatchMeGameUnlockAssets, CatchMeGameUnlockAssets>();
}

} // namespace lunko::catchme
