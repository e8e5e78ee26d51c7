#pragma once

#include "host/ffmpeg/Track.h"
#include "runtime/sound/SampleSource.h"

#include <vector>

namespace lunko::host::ffmpeg {

/// Decodes a file's sound once, from its start, into the runtime's rate and channels.
class SoundDecoder {
public:
    /// Throws IoError unless the file begins with good sound.
    explicit SoundDecoder(const std::string& path);

    /// The file's own rate.
    int sampleRate() const { return _format.rate; }
    /// How many frames have been taken.
    std::size_t position() const { return _position; }
    /// The next frames, at most that many, good until the next call; none at the end.
    std::span<const StereoFrame> take(std::size_t count);

private:
    struct Format {
        int rate = 0;
        int channels = 0;
        int sampleType = 0;

        bool operator==(const Format&) const = default;
    };

    bool decodeNext();
    bool prepareResampler();
    void resample(const AVFrame* frame);

    Track _track;
    Owned<AVFrame> _frame{av_frame_alloc()};
    Owned<SwrContext> _resampler;
    Format _format;
    std::vector<StereoFrame> _decoded;
    std::span<const StereoFrame> _untaken;
    std::size_t _position = 0;
    bool _hasEnded = false;
};

} // namespace lunko::host::ffmpeg
