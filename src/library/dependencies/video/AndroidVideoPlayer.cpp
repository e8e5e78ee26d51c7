/*
 * Forwards playback calls to the one shared `VideoPlayerController` and turns its events into the
 * two slots. The constructor subscribes to the controller, so the slots can be invoked from then
 * on, whichever instance asked for the video.
 */
#include "library/dependencies/video/AndroidVideoPlayer.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "videoplayer/VideoPlayerController.h"

namespace lunko {

namespace {

const auto LOGGER = LogManager::getLogger<AndroidVideoPlayer>();

} // namespace

AndroidVideoPlayer::AndroidVideoPlayer()
{
    LOGGER.debug("init player");
    _controller = &VideoPlayerController::instance();
    _controller->events.add({this, &AndroidVideoPlayer::onPlayerEvent});
}

void AndroidVideoPlayer::playVideo(const std::string& fileNativePath)
{
    LOGGER.debug("Start playing video");
    _controller->play(fileNativePath);
}

void AndroidVideoPlayer::stop()
{
    _controller->stop();
}

void AndroidVideoPlayer::initPlayer(int x, int y, int width, int height)
{
    _controller->initPlayer(x, y, width, height);
}

void AndroidVideoPlayer::pause()
{
    _controller->pause();
}

// Each event is logged, but just the started and finished types go further. An error therefore
// ends here, and a caller that waits for completion hears nothing.
void AndroidVideoPlayer::onPlayerEvent(const VideoPlayerEvent& event)
{
    const bool isError = event.type == VideoPlayerEvent::VIDEO_ERROR_EVENT;
    LOGGER.debug(isError ? "Video player error " + event.message : event.message);
    if (event.type == VideoPlayerEvent::VIDEO_STARTED_EVENT)
        _videoStarted.invoke();
    else if (event.type == VideoPlayerEvent::VIDEO_FINISHED_EVENT)
        _videoCompleted.invoke();
}

} // namespace lunko
