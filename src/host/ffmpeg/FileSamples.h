#pragma once

#include "host/ffmpeg/SoundDecoder.h"

namespace lunko::host::ffmpeg {

/// A file's sound, without the silence that its encoder put at either end, so that loops have no gap. Skipping and
/// rewinding only move a count; the decoder catches up when frames are next wanted.
class FileSamples final : public SampleSource {
public:
    explicit FileSamples(std::string path);

    std::size_t read(std::span<StereoFrame> frames) override;
    std::size_t skip(std::size_t count) override;
    bool rewind() override;

private:
    bool catchUp();

    std::string _path;
    std::unique_ptr<SoundDecoder> _decoder;
    std::size_t _length;
    std::size_t _position = 0;
};

} // namespace lunko::host::ffmpeg
