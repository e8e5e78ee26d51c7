/*
 * Reads one track's packets and frames through FFmpeg. The constructor picks the demuxer from the
 * file's first bytes, takes the first stream of the wanted type with an accepted codec, and has
 * the others discarded. The decoder is opened by the first decodeNext, so that reading packets or
 * the index alone does without one. nextPacket and decodeNext share one place in the file: a
 * packet taken by the first never reaches the decoder.
 */
#include "host/ffmpeg/Track.h"

#include "runtime/core/Error.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <span>

namespace lunko::host::ffmpeg {

namespace {

constexpr std::array CODECS{AV_CODEC_ID_MP3, AV_CODEC_ID_AAC, AV_CODEC_ID_H264, AV_CODEC_ID_MPEG4};

const AVInputFormat* formatOf(const std::string& path)
{
    // An MP4 file starts with a four-byte size and then "ftyp". If the file cannot be read, the
    // zeros stay and it counts as MP3; avformat_open_input then reports the error.
    std::array<char, 8> start{};
    std::ifstream(path, std::ios::binary).read(start.data(), start.size());
    return av_find_input_format(std::string_view(start.data() + 4, 4) == "ftyp" ? "mp4" : "mp3");
}

AVStream* firstStream(const AVFormatContext& file, AVMediaType type)
{
    for (AVStream* stream : std::span(file.streams, file.nb_streams)) {
        if (stream->codecpar->codec_type == type && std::ranges::count(CODECS, stream->codecpar->codec_id) > 0)
            return stream;
    }
    return nullptr;
}

} // namespace

Track::Track(std::string path, AVMediaType type) : _path(std::move(path))
{
    openFile();
    _stream = firstStream(*_file, type);
    if (!_stream)
        fail(type == AVMEDIA_TYPE_AUDIO ? "it has no sound track" : "it has no video track");
    for (AVStream* other : std::span(_file->streams, _file->nb_streams))
        other->discard = other == _stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
}

void Track::openFile()
{
    AVFormatContext* file = nullptr;
    // The prefix keeps FFmpeg from taking the start of a path such as "pipe:1" for a protocol.
    const int code = avformat_open_input(&file, ("file:" + _path).c_str(), formatOf(_path), nullptr);
    if (code < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        fail(av_make_error_string(reason.data(), reason.size(), code));
    }
    _file.reset(file);
}

bool Track::openDecoder()
{
    const AVCodec* codec = avcodec_find_decoder(_stream->codecpar->codec_id);
    Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), _stream->codecpar) < 0)
        return false;
    decoder->pkt_timebase = _stream->time_base;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return false;
    // Kept only once it is open, so after a failure the next decodeNext tries again.
    _decoder = std::move(decoder);
    return true;
}

bool Track::fileHasSound() const
{
    return firstStream(*_file, AVMEDIA_TYPE_AUDIO) != nullptr;
}

const AVPacket* Track::nextPacket()
{
    do {
        // Frees the data of the packet before, which is why a packet is good only until the next
        // call.
        av_packet_unref(_packet.get());
        if (av_read_frame(_file.get(), _packet.get()) < 0)
            return nullptr;
    } while (_packet->stream_index != _stream->index);
    return _packet.get();
}

bool Track::decodeNext(AVFrame& frame)
{
    if (!_decoder && !openDecoder())
        return false;
    int code = 0;
    // EAGAIN means that the decoder wants more input before it can give a frame. Once drained it
    // answers AVERROR_EOF, which ends the loop with false.
    while ((code = avcodec_receive_frame(_decoder.get(), &frame)) == AVERROR(EAGAIN)) {
        // No packet, at the end or after a damaged one, makes the decoder give up the frames that it holds back.
        if (avcodec_send_packet(_decoder.get(), nextPacket()) < 0 && avcodec_send_packet(_decoder.get(), nullptr) < 0)
            return false;
    }
    return code == 0;
}

void Track::seek(std::int64_t timestamp)
{
    // Flushing drops the frames held back from before the jump, and lets a drained decoder take
    // packets again. If the seek fails, decoding goes on from where it was.
    if (av_seek_frame(_file.get(), _stream->index, timestamp, AVSEEK_FLAG_BACKWARD) >= 0 && _decoder)
        avcodec_flush_buffers(_decoder.get());
}

void Track::fail(const std::string& reason) const
{
    throw IoError("Cannot play " + _path + ": " + reason);
}

} // namespace lunko::host::ffmpeg
