#pragma once

#include "host/ffmpeg/Track.h"
#include "runtime/video/MediaDecoder.h"

namespace lunko::host::ffmpeg {

/// A file's pictures. Opening reads its index alone, and of the frames decoded only those asked for become bitmaps.
class FilePictures final : public VideoSource {
public:
    explicit FilePictures(const std::string& path);

    Size size() const override { return _size; }
    double framesPerSecond() const override { return _framesPerSecond; }
    Seconds duration() const override { return _duration; }
    bool hasSound() const override { return _track.fileHasSound(); }
    std::shared_ptr<const Bitmap> pictureAt(Seconds time) override;

private:
    void jumpIfFarBehind(Seconds time);
    void decodeAhead();
    void paint();

    Track _track;
    Size _size;
    double _framesPerSecond = 0;
    Seconds _duration = 0;

    Owned<AVFrame> _current{av_frame_alloc()};
    Owned<AVFrame> _ahead{av_frame_alloc()};
    Seconds _aheadTime = 0;
    bool _hasFrameAhead = false;

    Owned<SwsContext> _converter;
    Owned<AVFrame> _converted{av_frame_alloc()};
    std::shared_ptr<Bitmap> _picture;
};

} // namespace lunko::host::ffmpeg
