/*
 * Keeps one controller for each run of the runtime and turns the extension's statuses into events.
 * `instance` makes the controller when there is none, and `onCreate` stores the reference that
 * `instance` finds afterwards.
 */
#include "videoplayer/VideoPlayerController.h"

#include "runtime/Runtime.h"
#include "runtime/core/Error.h"

namespace lunko {

namespace {

constexpr std::string_view EXTENSION_ID = "com.orvix.videoplayer";

Ref<VideoPlayerController>& theController()
{
    return runtime().perRun<Ref<VideoPlayerController>>();
}

} // namespace

VideoPlayerController& VideoPlayerController::instance()
{
    // The new object outlives the temporary reference from `make` because `onCreate` has stored
    // another.
    return theController() ? *theController() : *make<VideoPlayerController>();
}

VideoPlayerController::VideoPlayerController()
{
    if (theController())
        throw Error("There is only one video player controller: use instance()");
    _context = runtime().extensions().createContext(EXTENSION_ID);
    if (!_context)
        throw Error("Extension context is null");
    _context->status.add({this, &VideoPlayerController::onStatus});
}

void VideoPlayerController::onCreate()
{
    theController() = refTo(this);
}

void VideoPlayerController::dispose()
{
    _context->status.remove(this);
    _context->destroy();
}

void VideoPlayerController::onStatus(const std::string& code, const std::string& level)
{
    // Other codes are dropped. The event takes its type from these constants, so that view does
    // not depend on the `code` string.
    for (const std::string_view type : {VideoPlayerEvent::VIDEO_ERROR_EVENT, VideoPlayerEvent::VIDEO_FINISHED_EVENT,
                                        VideoPlayerEvent::VIDEO_STARTED_EVENT, VideoPlayerEvent::LOG_EVENT}) {
        if (code == type)
            events({.type = type, .message = level});
    }
}

} // namespace lunko
