#pragma once

#include "host/ffmpeg/Ffmpeg.h"
#include "runtime/core/Units.h"

#include <string>

namespace lunko::host::ffmpeg {

/// The sound or the pictures of one local MP3 or MP4 file. No other format is tried, whatever the file holds, and
/// nothing that it refers to is opened.
class Track {
public:
    /// Throws IoError when the file cannot be read or has no such track.
    Track(std::string path, AVMediaType type);

    AVStream& stream() const { return *_stream; }
    bool fileHasSound() const;
    std::int64_t fileSize() const { return avio_size(_file->pb); }
    Seconds toSeconds(std::int64_t timestamp) const { return timestamp * av_q2d(_stream->time_base); }

    /// The next packet, good until the next call; none at the end of the file or of what is whole in it.
    const AVPacket* nextPacket();
    /// False at the end, and at damage.
    bool decodeNext(AVFrame& frame);
    /// Goes on from the last key frame at or before the timestamp.
    void seek(std::int64_t timestamp);

    /// Throws an IoError that names the file.
    [[noreturn]] void fail(const std::string& reason) const;

private:
    void openFile();
    bool openDecoder();

    std::string _path;
    Owned<AVFormatContext> _file;
    AVStream* _stream = nullptr;
    Owned<AVCodecContext> _decoder;
    Owned<AVPacket> _packet{av_packet_alloc()};
};

} // namespace lunko::host::ffmpeg
