/*
 * Ties the game's interfaces to the classes that implement them, so that a constructor such as
 * PainterPathsView's, which asks for IPainterPathsAssets, can be given its arguments by the
 * injector.
 */
#include "edition/gamesmode/painterpaths/PainterPathsModule.h"

#include "edition/gamesmode/painterpaths/PainterPathsView.h"
#include "edition/gamesmode/painterpaths/unlock/PainterPathUnlockBuilder.h"

namespace lunko::painterpaths {

void PainterPathsModule::configure(Injector& injector) const
{
    injector.bind<IPainterPathUnlockBuilder, PainterPathUnlockBuilder>();
    injector.bind<IPainterPathUnlockAssets, PainterPathUnlockAssets>();
    injector.bind<IPainterPathsAssets, PainterPathsAssets>();
    injector.bind<IPainterPathsView, PainterPathsView>();
}

} // namespace lunko::painterpaths
