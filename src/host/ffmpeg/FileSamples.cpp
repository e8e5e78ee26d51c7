#include "host/ffmpeg/FileSamples.h"

#include "runtime/core/Error.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <cmath>

namespace lunko::host::ffmpeg {

namespace {

/// The samples at the start and the end of a packet that are the encoder's own.
double paddingOf(const AVPacket& packet)
{
    std::size_t size = 0;
    const std::uint8_t* counts = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    return size >= 8 ? static_cast<double>(AV_RL32(counts)) + AV_RL32(counts + 4) : 0;
}

/// Adds up the packets, without decoding them: a header may be missing, or promise more than the file holds.
std::size_t measure(const std::string& path, int fileRate)
{
    Track track(path, AVMEDIA_TYPE_AUDIO);
    Seconds length = 0;
    while (const AVPacket* packet = track.nextPacket())
        length += track.toSeconds(packet->duration) - paddingOf(*packet) / fileRate;
    return std::llround(std::max(length, 0.0) * SAMPLE_RATE);
}

} // namespace

FileSamples::FileSamples(std::string path)
    : _path(std::move(path)), _decoder(std::make_unique<SoundDecoder>(_path)),
      _length(measure(_path, _decoder->sampleRate()))
{}

std::size_t FileSamples::read(std::span<StereoFrame> frames)
{
    const std::size_t wanted = std::min(frames.size(), _length - _position);
    if (wanted == 0 || !catchUp())
        return 0;
    std::size_t filled = 0;
    while (filled < wanted) {
        const auto taken = _decoder->take(wanted - filled);
        if (taken.empty())
            break;
        std::ranges::copy(taken, frames.begin() + filled);
        filled += taken.size();
    }
    _position += filled;
    return filled;
}

std::size_t FileSamples::skip(std::size_t count)
{
    const std::size_t skipped = std::min(count, _length - _position);
    _position += skipped;
    return skipped;
}

bool FileSamples::rewind()
{
    _position = 0;
    return true;
}

bool FileSamples::catchUp()
{
    try {
        if (_decoder->position() > _position)
            _decoder = std::make_unique<SoundDecoder>(_path);
    } catch (const IoError&) {
        return false; // The file has gone since the last play.
    }
    while (_decoder->position() < _position) {
        if (_decoder->take(_position - _decoder->position()).empty())
            return false;
    }
    return true;
}

} // namespace lunko::host::ffmpeg
