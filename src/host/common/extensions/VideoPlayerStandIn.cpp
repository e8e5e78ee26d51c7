#include "host/common/extensions/VideoPlayerStandIn.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunko::host {

VideoPlayerStandIn::VideoPlayerStandIn()
{
    const auto place = [this](int x, int y, int width, int height) {
        _window->setViewport({double(x), double(y), double(width), double(height)});
    };
    offer("initPlayer", place);
    offer("play", [this](const std::string& path) { play(path); });
    offer("stop", [this] { stop(); });
    offer("pause", [this] { _stream->pause(); });

    const Size screen = runtime().stage().size();
    place(0, 0, screen.width, screen.height);
    _window->attachStream(_stream);
    _stream->statusChanged.add({this, &VideoPlayerStandIn::onStreamStatus});
}

void VideoPlayerStandIn::onDestroy()
{
    stop();
    StandIn::onDestroy();
}

void VideoPlayerStandIn::play(const std::string& path)
{
    runtime().stage().windows().addChild(_window);
    _stream->play(path);
}

void VideoPlayerStandIn::stop()
{
    _stream->close();
    _window->removeFromParent();
}

/// The stream's news is an event of its own already. Posting it again would let it outlive a "stop".
void VideoPlayerStandIn::onStreamStatus(VideoStream::Status streamStatus, const std::string& text)
{
    switch (streamStatus) {
    case VideoStream::Status::Opened: return status("LogEvent", "Opened " + text);
    case VideoStream::Status::Started: return status("VideoStarted", "Started " + text);
    // Stopping comes before the event, so a play that answers the event is not undone by this
    // stop.
    case VideoStream::Status::Stopped: stop(); return status("VideoFinished", "Finished " + text);
    case VideoStream::Status::Failed: stop(); return status("VideoError", text);
    }
}

} // namespace lunko::host
