#pragma once

#include "runtime/extensions/Extension.h"
#include "videoplayer/VideoPlayerEvent.h"

namespace lunko {

/// The wrapper of the native video player extension, which shows local files in a window over the application.
class VideoPlayerController final : public virtual Object {
public:
    /// Throws on a device without the extension.
    static VideoPlayerController& instance();

    /// Throws when there is one already.
    VideoPlayerController();

    /// Places the window of later videos, in device pixels.
    void initPlayer(int x, int y, int width, int height) { _context->call("initPlayer", {x, y, width, height}); }
    void play(const std::string& videoPath) { _context->call("play", {videoPath}); }
    void stop() { _context->call("stop"); }
    void pause() { _context->call("pause"); }
    void dispose();

    Signal<const VideoPlayerEvent&> events;

private:
    void onCreate() override;
    void onStatus(const std::string& code, const std::string& level);

    Ref<ExtensionContext> _context;
};

} // namespace lunko
