/*
 * Picks one implementation at construction and hands each call on to it. Errors travel the other
 * way, from the implementation's slot to this object's own, so a subscriber never deals with the
 * implementation.
 */
#include "library/dependencies/video/youtube/YoutubePlayer.h"

#include "library/dependencies/video/youtube/AndroidYoutubePlayerImpl.h"
#include "library/dependencies/video/youtube/WebViewYoutubePlayerImpl.h"
#include "runtime/Runtime.h"

namespace lunko {

YoutubePlayer::YoutubePlayer(int x, int y, int width, int height, const Ref<CoordinateSystem>& coordinateSystem)
{
    // The match is case-sensitive, and a manufacturer without "iOS" in its name gets the Android
    // implementation.
    if (runtime().device().manufacturer.find("iOS") != std::string::npos)
        _impl = make<WebViewYoutubePlayerImpl>(x, y, width, height, coordinateSystem);
    else
        _impl = make<AndroidYoutubePlayerImpl>(x, y, width, height, coordinateSystem);
    _impl->playerErrorEvent().set({this, [this] { _playerErrorEvent.invoke(); }});
}

void YoutubePlayer::loadAndPlay(const std::string& videoId)
{
    _impl->loadAndPlay(videoId);
}

void YoutubePlayer::stop()
{
    _impl->stop();
}

void YoutubePlayer::showPlayer()
{
    _impl->showPlayer();
}

void YoutubePlayer::hidePlayer()
{
    _impl->hidePlayer();
}

void YoutubePlayer::load(const std::string& videoId, const std::string& quality)
{
    _impl->load(videoId, quality);
}

void YoutubePlayer::play()
{
    _impl->play();
}

void YoutubePlayer::pause()
{
    _impl->pause();
}

void YoutubePlayer::onDestroy()
{
    // The implementation is destroyed along with this object, since its own onDestroy() is what
    // ends the video and lets go of the web view.
    _impl->destroy();
    Object::onDestroy();
}

} // namespace lunko
