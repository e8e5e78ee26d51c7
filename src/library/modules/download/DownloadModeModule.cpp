/*
 * Binds the download screen's assets, main view and view controller interfaces to the classes that
 * the injector supplies for them.
 */
#include "library/modules/download/DownloadModeModule.h"

#include "library/modules/download/DownloadModeViewController.h"

namespace lunko {

void DownloadModeModule::configure(Injector& injector) const
{
    injector.bind<IDownloadModeAssets, DownloadModeAssets>();
    injector.bind<IDownloadModeMainView, DownloadModeMainView>();
    injector.bind<IDownloadModeViewController, DownloadModeViewController>();
}

} // namespace lunko
