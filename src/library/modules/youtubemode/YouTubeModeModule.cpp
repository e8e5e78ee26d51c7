/*
 * Ties the Video Room's interfaces to their implementations for the injector: the view, the
 * playlist service, and the portal client and settings which that service is built from.
 */
#include "library/modules/youtubemode/YouTubeModeModule.h"

#include "library/dependencies/layout/CoordinateSystem.h"
#include "library/modules/youtubemode/YouTubeModeView.h"
#include "library/modules/youtubemode/YouTubePlaylistService.h"

namespace lunko {

void YouTubeModeModule::configure(Injector& injector) const
{
    injector.bind<IYouTubeModeView, YouTubeModeView>();
    injector.bind<IYouTubePlaylistService, YouTubePlaylistService>();
    injector.bind<IOrvixPortalSettings, OrvixPortalSettings>();
    injector.bind<portal::IOrvixPortal, portal::OrvixPortal>();
}

} // namespace lunko
