#pragma once

#include "runtime/core/Units.h"
#include "runtime/display/Texture.h"
#include "runtime/sound/SampleSource.h"

#include <memory>
#include <string>

namespace lunko {

/// The pictures of one video file.
class VideoSource {
public:
    virtual ~VideoSource() = default;

    virtual Size size() const = 0;
    virtual double framesPerSecond() const = 0;
    virtual Seconds duration() const = 0;
    virtual bool hasSound() const = 0;

    /// The picture for that time, which never goes back; past the end, or past damage, the last good one. Nothing is
    /// decoded until this is called, so a video that nobody draws is free.
    virtual std::shared_ptr<const Bitmap> pictureAt(Seconds time) = 0;
};

/// The port to MP3 and MP4 decoding, of local files by native path. Opening throws IoError for a file that cannot be
/// read; one that is damaged further on ends early.
class IMediaDecoder {
public:
    virtual ~IMediaDecoder() = default;

    /// A sound file, or a video's sound track.
    virtual std::unique_ptr<SampleSource> openSound(const std::string& path) = 0;
    virtual std::unique_ptr<VideoSource> openVideo(const std::string& path) = 0;
};

} // namespace lunko
