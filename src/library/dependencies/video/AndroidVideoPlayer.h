#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/core/Object.h"

#include <string>

namespace lunko {

class VideoPlayerController;
struct VideoPlayerEvent;

/// Plays local video files in a window over the application, on every system. All share one player, so each slot
/// holds the handler that was set last. A video that fails is only logged: neither slot is invoked.
class IAndroidVideoPlayer : public virtual Object {
public:
    virtual void playVideo(const std::string& fileNativePath) = 0;
    virtual SingleEvent<>& videoStarted() = 0;
    /// By then the window has gone.
    virtual SingleEvent<>& videoCompleted() = 0;
    /// Takes the window away, and invokes nothing.
    virtual void stop() = 0;
    /// Places the window, in device pixels.
    virtual void initPlayer(int x, int y, int width, int height) = 0;
    virtual void pause() = 0;
};

class AndroidVideoPlayer final : public IAndroidVideoPlayer {
public:
    AndroidVideoPlayer();

    void playVideo(const std::string& fileNativePath) override;
    SingleEvent<>& videoStarted() override { return _videoStarted; }
    SingleEvent<>& videoCompleted() override { return _videoCompleted; }
    void stop() override;
    void initPlayer(int x, int y, int width, int height) override;
    void pause() override;

private:
    void onPlayerEvent(const VideoPlayerEvent& event);

    VideoPlayerController* _controller = nullptr;
    SingleEvent<> _videoStarted;
    SingleEvent<> _videoCompleted;
};

} // namespace lunko
