#pragma once

#include <string>
#include <string_view>

namespace lunko {

/// A status of the native video player.
struct VideoPlayerEvent {
    static constexpr std::string_view VIDEO_ERROR_EVENT = "VideoError";
    static constexpr std::string_view VIDEO_FINISHED_EVENT = "VideoFinished";
    static constexpr std::string_view VIDEO_STARTED_EVENT = "VideoStarted";
    static constexpr std::string_view LOG_EVENT = "LogEvent";

    std::string_view type;
    std::string message;
};

} // namespace lunko
