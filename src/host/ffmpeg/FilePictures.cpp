/*
 * Finds the picture that is due at a given time, decoding one frame ahead to know when the current
 * one is over. The constructor takes the size from the stream, and the rate and length from the
 * index and the declared duration. After that, pictureAt drives everything: it may jump to a later
 * key frame, decodes until the frame ahead is not yet due, and converts only the last frame it
 * passed. Nothing here goes back, so an earlier time gets the same picture again.
 */
#include "host/ffmpeg/FilePictures.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <algorithm>

namespace lunko::host::ffmpeg {

namespace {

constexpr int LARGEST_SIDE = 4096;
constexpr Seconds ROUNDING = 1e-6;
/// Jumping pays when it saves decoding more than this.
constexpr Seconds WORTH_A_JUMP = 0.5;

/// How many of the frames in the index lie wholly within the file, which may have been cut short.
int countWholeFrames(const Track& track)
{
    const std::int64_t fileSize = track.fileSize();
    int count = 0;
    for (const AVIndexEntry* entry = nullptr; (entry = avformat_index_get_entry(&track.stream(), count)); ++count) {
        // Counting stops at the first frame that ends past the end of the file. In a file of 1000
        // bytes, 100 bytes at 900 are whole and 100 bytes at 950 are not.
        if (entry->pos + entry->size > fileSize)
            break;
    }
    return count;
}

} // namespace

FilePictures::FilePictures(const std::string& path) : _track(path, AVMEDIA_TYPE_VIDEO)
{
    const AVStream& stream = _track.stream();
    _size = {stream.codecpar->width, stream.codecpar->height};
    if (std::min(_size.width, _size.height) < 1 || std::max(_size.width, _size.height) > LARGEST_SIDE)
        _track.fail("its pictures have no size that can be shown");

    const int wholeFrames = countWholeFrames(_track);
    const Seconds declaredDuration = _track.toSeconds(stream.duration);
    // FFmpeg marks an unknown duration with a large negative number, which is refused here as
    // well, before anything is divided by it.
    if (wholeFrames == 0 || declaredDuration <= 0)
        _track.fail("it holds no picture");
    // The rate counts every entry, the length only the whole ones: 300 entries over a declared 10
    // s make 30 a second, and if 150 of them are whole the duration is 5 s.
    _framesPerSecond = avformat_index_get_entries_count(&stream) / declaredDuration;
    _duration = wholeFrames / _framesPerSecond;
}

std::shared_ptr<const Bitmap> FilePictures::pictureAt(Seconds time)
{
    const bool isFirst = !_picture;
    if (isFirst) {
        _picture = std::make_shared<Bitmap>(_size);
        decodeAhead();
    }
    // Held to the start of the last whole frame, so that a late time does not lead to a key frame
    // in the part that was cut off.
    jumpIfFarBehind(std::min(time, _duration - 1 / _framesPerSecond));

    bool hasMovedOn = false;
    // The first call takes a frame even if it starts later than the time asked for, so that there
    // is something to paint.
    while (_hasFrameAhead && (_aheadTime <= time + ROUNDING || (isFirst && !hasMovedOn))) {
        std::swap(_current, _ahead);
        decodeAhead();
        hasMovedOn = true;
    }
    if (hasMovedOn)
        paint();
    return _picture;
}

void FilePictures::jumpIfFarBehind(Seconds time)
{
    if (!_hasFrameAhead || time - _aheadTime < WORTH_A_JUMP)
        return;
    const auto timestamp = static_cast<std::int64_t>(time / _track.toSeconds(1));
    const AVIndexEntry* keyFrame =
        avformat_index_get_entry_from_timestamp(&_track.stream(), timestamp, AVSEEK_FLAG_BACKWARD);
    // The frame ahead stays as it is: the loop in pictureAt takes it, then decodes on from the key
    // frame. With the frame ahead at 2 s and 10 s wanted, a key frame at 8 s is worth the jump,
    // one at 2.2 s is not.
    if (keyFrame && _track.toSeconds(keyFrame->timestamp) - _aheadTime >= WORTH_A_JUMP)
        _track.seek(timestamp);
}

void FilePictures::decodeAhead()
{
    _hasFrameAhead = _track.decodeNext(*_ahead);
    // Means nothing when no frame came; readers check _hasFrameAhead first.
    _aheadTime = _track.toSeconds(_ahead->best_effort_timestamp);
}

void FilePictures::paint()
{
    const AVFrame& frame = *_current;
    // The old context is released because sws_getCachedContext either gives it back or frees it
    // itself.
    _converter.reset(sws_getCachedContext(_converter.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), _size.width, _size.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_converter)
        return;
    const int* colours = sws_getCoefficients(frame.colorspace);
    constexpr int UNCHANGED = 1 << 16;
    sws_setColorspaceDetails(_converter.get(), colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0, UNCHANGED,
                             UNCHANGED);

    // By way of a frame of FFmpeg's, because the conversion writes past the end of rows that are not padded.
    if (sws_scale_frame(_converter.get(), _converted.get(), &frame) < 0)
        return;
    // Someone still holds the last picture, which must not change under them.
    if (_picture.use_count() > 1)
        _picture = std::make_shared<Bitmap>(_size);
    const int rowBytes = 4 * _size.width;
    av_image_copy_plane(_picture->pixels.data(), rowBytes, _converted->data[0], _converted->linesize[0], rowBytes,
                        _size.height);
}

} // namespace lunko::host::ffmpeg
