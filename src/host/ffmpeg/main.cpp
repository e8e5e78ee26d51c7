/*
 * Offers FileSamples and FilePictures as one IMediaDecoder; an IoError from their constructors
 * passes through to the caller.
 */
#include "host/ffmpeg/FilePictures.h"
#include "host/ffmpeg/FileSamples.h"

namespace lunko::host::ffmpeg {

class FfmpegDecoder final : public IMediaDecoder {
public:
    // FFmpeg's log level is global, so this holds for the whole process.
    FfmpegDecoder() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<SampleSource> openSound(const std::string& path) override
    {
        return std::make_unique<FileSamples>(path);
    }

    std::unique_ptr<VideoSource> openVideo(const std::string& path) override
    {
        return std::make_unique<FilePictures>(path);
    }
};

} // namespace lunko::host::ffmpeg

/// The module's one export, which LazyMediaDecoder looks up.
extern "C" [[gnu::visibility("default")]] lunko::IMediaDecoder* lunkoMediaDecoder()
{
    // Made on the first call; callers must not delete it.
    static lunko::host::ffmpeg::FfmpegDecoder decoder;
    return &decoder;
}
