#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"

#include <string>
#include <string_view>

namespace lunko {

class Texture;

/// Plays one video file at a time by the runtime's clock, and its sound through the mixer; a Video shows it. It holds
/// still while the application is in the background.
class VideoStream : public virtual Object {
public:
    /// `Stopped` is the end of the video, whose last picture stays.
    enum class Status { Opened, Started, Stopped, Failed };

    /// Closes what was playing and starts a file, by its URL or native path. `Opened` and `Started` follow, or
    /// `Failed`.
    void play(std::string_view urlOrPath);
    /// Until the next `play`.
    void pause();
    /// Takes the picture away; nothing more is heard of that video.
    void close();

    /// The present picture, or none. It is decoded only when a host draws it.
    std::shared_ptr<const Texture> picture() const;

    /// Never raised inside a call. The text is the file's name or, for `Failed`, the reason.
    Signal<Status, const std::string&> statusChanged;

private:
    class Playback;

    void onDestroy() override;

    Ref<Playback> _playback;
};

/// "Play.Started" and so on, for logs.
std::string_view codeOf(VideoStream::Status status);

} // namespace lunko
