#pragma once

#include "library/modules/youtubemode/OrvixPortalSettings.h"
#include "library/toy/ToyFigure.h"
#include "portal/OrvixPortal.h"

namespace lunko {

/// The videos of a figure, and a place among them. The place carries over from one playlist to the next.
class IYouTubePlaylistService : public virtual Object {
public:
    /// Exactly one of the handlers runs later, unless the request is aborted. A failure leaves the former playlist.
    virtual void beginGetPlaylist(const ToyFigure& figure, Handler<> onReady, Handler<> onFailed) = 0;
    /// Both step, going round at the ends. None without a video, or for one that has no address.
    virtual std::optional<std::string> getNextVideoUrl() = 0;
    virtual std::optional<std::string> getPreviousVideoUrl() = 0;
    virtual void abortGetPlaylist() = 0;
};

class YouTubePlaylistService final : public IYouTubePlaylistService {
public:
    YouTubePlaylistService(Ref<portal::IOrvixPortal> portal, Ref<IOrvixPortalSettings> settings,
                           Ref<IBoardSet> boardSet);

    void beginGetPlaylist(const ToyFigure& figure, Handler<> onReady, Handler<> onFailed) override;
    std::optional<std::string> getNextVideoUrl() override;
    std::optional<std::string> getPreviousVideoUrl() override { return step(-1); }
    void abortGetPlaylist() override;

private:
    std::optional<std::string> step(int direction);

    Ref<portal::IOrvixPortal> _portal;
    Ref<IOrvixPortalSettings> _settings;
    Ref<IBoardSet> _boardSet;
    Ref<portal::IOrvixPortalLoader> _request;
    std::optional<std::vector<portal::VideoMetadata>> _playlist;
    int _currentIndex = -1;
};

} // namespace lunko
