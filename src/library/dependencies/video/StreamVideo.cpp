/*
 * Connects a stream to a video object on the stage and reports two moments from different sources:
 * the start of the picture from counted render-state events, and the end from the stream's status.
 * `init` must come first, as it creates the video that `playVideo` attaches the stream to.
 */
#include "library/dependencies/video/StreamVideo.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunko {

namespace {

const auto LOGGER = LogManager::getLogger<StreamVideo>();

} // namespace

void StreamVideo::init(const Rect& position)
{
    _stream->statusChanged.add({this, &StreamVideo::onStreamStatus});

    const bool hasPlane = runtime().device().hasVideoPlane;
    Sprite& layer = hasPlane ? runtime().stage().videoPlane() : runtime().stage().overlay();
    _video = layer.addChild(make<Video>());
    _video->setViewport(position);
    _video->renderStateChanged.add({this, &StreamVideo::onRenderState});
    LOGGER.debug(hasPlane ? "Using the stage video plane" : "Using the software video fallback");
}

void StreamVideo::playVideo(const std::string& url)
{
    Ensure::isNotNull(_video, "A stream video must be initialised before it plays");
    runtime().writeConsole("Start playing video from url: " + url);
    // Each video counts afresh. The counter is raised before it is compared, so the first event is
    // number 0.
    _renderStateCounter = -1;
    _video->attachStream(_stream);
    _stream->play(url);
}

void StreamVideo::stopVideo()
{
    _stream->close();
    // Undoes the hiding done in `onStreamStatus`; without it the screens would stay invisible
    // after a video.
    runtime().stage().displayList().setVisible(true);
}

void StreamVideo::onDestroy()
{
    // Dropped before the stream closes, so that teardown cannot announce a start.
    _videoStartedEvent.remove();
    stopVideo();
    removeVideoEndedListener();
    destroyAndReset(_video);
    IStreamVideo::onDestroy();
}

void StreamVideo::onRenderState()
{
    // Equality makes this fire once per video: with a number of 1, the second event invokes the
    // slot and later ones pass by.
    if (++_renderStateCounter == invokeNumberToRaiseVideoStarted())
        _videoStartedEvent.invoke();
}

void StreamVideo::onStreamStatus(VideoStream::Status status, const std::string&)
{
    LOGGER.debug("Video stream state changed to: {0}", codeOf(status));
    if (status == VideoStream::Status::Stopped)
        _videoEndedListener();
    else if (status == VideoStream::Status::Started)
        runtime().stage().displayList().setVisible(false);
}

} // namespace lunko
