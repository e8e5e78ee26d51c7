#pragma once

#include "host/common/extensions/StandIn.h"
#include "runtime/video/Video.h"

namespace lunko::host {

/// The native video player: one window over the display list, the whole screen until "initPlayer" places it.
class VideoPlayerStandIn final : public StandIn {
public:
    static constexpr const char* IDENTIFIER = "com.orvix.videoplayer";

    VideoPlayerStandIn();

private:
    void onDestroy() override;

    void play(const std::string& path);
    void stop();
    void onStreamStatus(VideoStream::Status streamStatus, const std::string& text);

    Ref<VideoStream> _stream = make<VideoStream>();
    Ref<Video> _window = make<Video>();
};

} // namespace lunko::host
