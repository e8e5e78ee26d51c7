/*
 * Fetches a figure's videos from the portal and steps through them. At most one request is held at
 * a time, and its answer replaces the playlist while the index stays where it was. Next and
 * previous both go through step, which wraps the index to the current list's length. The portal is
 * given the app key and device id on construction, ahead of the first request.
 */
#include "library/modules/youtubemode/YouTubePlaylistService.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<YouTubePlaylistService>();

} // namespace

YouTubePlaylistService::YouTubePlaylistService(Ref<portal::IOrvixPortal> portal, Ref<IOrvixPortalSettings> settings,
                                               Ref<IBoardSet> boardSet)
    : _portal(std::move(portal)), _settings(std::move(settings)), _boardSet(std::move(boardSet))
{
    _portal->setAppKey(_settings->appKey());
    _portal->setDeviceId(_settings->deviceId());
}

void YouTubePlaylistService::beginGetPlaylist(const ToyFigure& figure, Handler<> onReady, Handler<> onFailed)
{
    portal::VideoMetadata filter;
    filter.categoryId = _boardSet->getYouTubeCategoryIdForFigure(figure.alias());
    filter.langCode = _settings->playerLanguageCode();

    // The list is copied before the request is let go, and the request is let go before onReady
    // runs. A new request started from that handler is therefore not aborted by this one.
    const auto succeeded = [this, onReady](const portal::OrvixPortalLoaderEvent& event) {
        _playlist = dynamic_cast<const portal::VideoListResponse&>(*event.response).list;
        abortGetPlaylist();
        onReady();
    };
    const auto failed = [this, onFailed] {
        abortGetPlaylist();
        onFailed();
    };
    // A former request is dropped first, so its answer can neither overwrite the new playlist nor
    // call the old handlers.
    abortGetPlaylist();
    _request = _portal->getVideoList(filter);
    _request->addResponseListener({this, succeeded}, {this, failed});
}

std::optional<std::string> YouTubePlaylistService::getNextVideoUrl()
{
    const std::optional<std::string> url = step(1);
    if (_playlist && !_playlist->empty()) {
        LOGGER.debug("video play list not null and length is: {0}", _playlist->size());
        LOGGER.debug("current video index is: {0}", _currentIndex);
    }
    return url;
}

void YouTubePlaylistService::abortGetPlaylist()
{
    // The field is emptied before the abort, so a nested call finds nothing left to do.
    if (const auto request = std::exchange(_request, nullptr)) {
        request->abort();
        request->removeResponseListener(this);
    }
}

std::optional<std::string> YouTubePlaylistService::step(int direction)
{
    if (!_playlist)
        return std::nullopt;
    const int length = static_cast<int>(_playlist->size());
    if (length == 0) {
        _currentIndex = 0;
        return std::nullopt;
    }
    // The added length keeps a step back from going negative. With 3 videos, 2 + 1 gives 0, and 0
    // - 1 gives -1 + 3 = 2. The first step forward, from -1, gives 0. A place carried over from a
    // longer list is wrapped in the same way: 5 + 1 gives 0.
    _currentIndex = ((_currentIndex + direction) % length + length) % length;
    return _playlist->at(_currentIndex).url;
}

} // namespace lunko
