/*
 * Passes one web view, kept for the run, from instance to instance. onCreate(), load() and
 * showPlayer() claim it through takePlayer(), which silences the former user. Orders then go
 * through callPlayer(), which drops them unless this instance is the user and the player is ready.
 * Events travel back through SharedPlayer to the current user alone, and a video requested too
 * early waits in _pendingVideoId for "onReady".
 */
#include "library/dependencies/video/youtube/AndroidYoutubePlayerImpl.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/Runtime.h"
#include "runtime/web/WebView.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<AndroidYoutubePlayerImpl>();

constexpr const char* PLAYER_API_PATH = "/apiplayer?version=3";

} // namespace

struct AndroidYoutubePlayerImpl::SharedPlayer : Owner {
    SharedPlayer()
    {
        webView->failed.add({this, [this](int number, const std::string& text) {
                                 // A failure clears readiness, so the next onCreate() or
                                 // loadAndPlay() loads the API page again.
                                 isReady = false;
                                 if (const auto listener = user.lock())
                                     listener->onLoaderError(number, text);
                             }});
        webView->pageEvent.add({this, [this](const std::string& name, const std::string& text) {
                                    // Set before the user is told, because onPlayerReady() makes
                                    // calls that need a ready player. It is also kept when nobody
                                    // is listening, so a later instance needs no new load.
                                    isReady = isReady || name == "onReady";
                                    if (const auto listener = user.lock())
                                        listener->onPlayerEvent(name, text);
                                }});
    }

    Ref<WebView> webView = runtime().web().createWebView();
    bool isReady = false;
    // Weak, so that the shared player, which lives on, does not keep a discarded instance alive.
    std::weak_ptr<AndroidYoutubePlayerImpl> user;
};

AndroidYoutubePlayerImpl::AndroidYoutubePlayerImpl(int x, int y, int width, int height,
                                                   Ref<CoordinateSystem> coordinateSystem)
    : YouTubePlayerBase(x, y, width, height, std::move(coordinateSystem)), _player(runtime().perRun<SharedPlayer>())
{}

void AndroidYoutubePlayerImpl::onCreate()
{
    takePlayer();
    if (!_player.isReady)
        loadPlayerApi();
}

void AndroidYoutubePlayerImpl::load(const std::string& videoId, const std::string&)
{
    // Taking the player comes first, since callPlayer() ignores an instance that is not the user.
    // The quality is not used, and of several videos requested before readiness only the last is
    // kept.
    takePlayer();
    if (_player.isReady)
        callPlayer("loadVideoById", nlohmann::json::array({videoId}).dump());
    else
        _pendingVideoId = videoId;
}

void AndroidYoutubePlayerImpl::play()
{
    callPlayer("playVideo");
}

void AndroidYoutubePlayerImpl::pause()
{
    callPlayer("pauseVideo");
}

void AndroidYoutubePlayerImpl::stop()
{
    _pendingVideoId.reset();
    callPlayer("stopVideo");
}

void AndroidYoutubePlayerImpl::showPlayer()
{
    takePlayer();
    if (hasReadyPlayer())
        _player.webView->setVisible(true);
}

void AndroidYoutubePlayerImpl::hidePlayer()
{
    // A waiting video must go too, or onPlayerReady() would show the window again.
    _pendingVideoId.reset();
    if (_player.user.lock().get() == this)
        _player.webView->setVisible(false);
}

void AndroidYoutubePlayerImpl::loadAndPlay(const std::string& videoId)
{
    load(videoId, {});
    if (!_player.isReady)
        loadPlayerApi();
}

void AndroidYoutubePlayerImpl::onDestroy()
{
    // Both calls must run while this instance is still the user; once the slot is reset they would
    // no longer reach the web view.
    stop();
    hidePlayer();
    if (_player.user.lock().get() == this)
        _player.user.reset();
    YouTubePlayerBase::onDestroy();
}

void AndroidYoutubePlayerImpl::applyViewport()
{
    if (!hasReadyPlayer())
        return;
    const Rect window = viewport();
    // The cast and std::trunc() drop the same fraction, so page and window agree: a width of 682.7
    // gives 682 in both.
    const Size size{static_cast<int>(window.width), static_cast<int>(window.height)};
    callPlayer("setSize", nlohmann::json::array({size.width, size.height}).dump());
    _player.webView->setViewport({window.x, window.y, std::trunc(window.width), std::trunc(window.height)});
}

void AndroidYoutubePlayerImpl::takePlayer()
{
    const auto formerUser = _player.user.lock();
    if (isDestroyed() || formerUser.get() == this)
        return;
    // The former user is silenced before the slot changes hands, as its own calls are checked
    // against that slot.
    if (formerUser) {
        formerUser->stop();
        formerUser->hidePlayer();
    }
    _player.user = refTo(this);
    // Works only after the line above, and gives the web view this instance's window in place of
    // the former one's.
    applyViewport();
}

bool AndroidYoutubePlayerImpl::hasReadyPlayer() const
{
    return _player.isReady && _player.user.lock().get() == this;
}

void AndroidYoutubePlayerImpl::callPlayer(const std::string& function, const std::string& jsonArguments)
{
    if (hasReadyPlayer())
        _player.webView->call(function, jsonArguments);
}

void AndroidYoutubePlayerImpl::loadPlayerApi()
{
    _player.webView->load(siteUrl(PLAYER_API_PATH));
}

void AndroidYoutubePlayerImpl::onLoaderError(int number, const std::string& text)
{
    playerErrorEvent().invoke();
    LOGGER.debug("loader error {0} {1}", number, text);
}

void AndroidYoutubePlayerImpl::onPlayerEvent(const std::string& name, const std::string& text)
{
    if (name == "onReady") {
        onPlayerReady();
    } else if (name == "onError") {
        LOGGER.debug("Player error: {0}", text);
        playerErrorEvent().invoke();
    }
}

void AndroidYoutubePlayerImpl::onPlayerReady()
{
    applyViewport();
    // The exchange empties the slot, so the video starts once; as the player is now ready,
    // loadAndPlay() sends it directly.
    if (const auto videoId = std::exchange(_pendingVideoId, std::nullopt)) {
        showPlayer();
        loadAndPlay(*videoId);
    }
}

} // namespace lunko
