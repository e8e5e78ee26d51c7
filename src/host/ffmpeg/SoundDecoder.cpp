/*
 * Turns a sound track into stereo float frames at SAMPLE_RATE. take hands out the last decoded
 * batch piece by piece and decodes another only when that one is used up. _untaken is a view into
 * _decoded, so each new batch makes the spans given out earlier invalid.
 */
#include "host/ffmpeg/SoundDecoder.h"

#include <algorithm>

namespace lunko::host::ffmpeg {

SoundDecoder::SoundDecoder(const std::string& path) : _track(path, AVMEDIA_TYPE_AUDIO)
{
    // Decoding at once finds bad files on opening, and fills in the format that sampleRate
    // reports.
    if (!decodeNext())
        _track.fail("it holds no sound");
}

std::span<const StereoFrame> SoundDecoder::take(std::size_t count)
{
    // A loop, because the resampler may keep a short input to itself and give nothing yet. At the
    // end it is emptied once; _hasEnded prevents a second time.
    while (_untaken.empty() && !_hasEnded) {
        _hasEnded = !decodeNext();
        if (_hasEnded && _resampler)
            resample(nullptr);
    }
    const auto taken = _untaken.first(std::min(count, _untaken.size()));
    _untaken = _untaken.subspan(taken.size());
    _position += taken.size();
    return taken;
}

bool SoundDecoder::decodeNext()
{
    if (!_track.decodeNext(*_frame) || !prepareResampler())
        return false;
    resample(_frame.get());
    return true;
}

bool SoundDecoder::prepareResampler()
{
    const Format format{_frame->sample_rate, _frame->ch_layout.nb_channels, _frame->format};
    // The resampler is built for one input format, so a change midway needs a new one.
    if (_resampler && format == _format)
        return true;
    _format = format;

    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, 2);
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, SAMPLE_RATE, &_frame->ch_layout,
                        static_cast<AVSampleFormat>(format.sampleType), format.rate, 0, nullptr);
    _resampler.reset(resampler);

    // Left to itself, FFmpeg spreads one channel over two at 3 dB less.
    constexpr double MONO_TO_STEREO[] = {1, 1};
    // Must come before swr_init, which builds the mixing from it.
    if (resampler && format.channels == 1)
        swr_set_matrix(resampler, MONO_TO_STEREO, 1);
    if (resampler && swr_init(resampler) < 0)
        _resampler.reset();
    return _resampler != nullptr;
}

/// Without a frame, gives what the resampler has held back.
void SoundDecoder::resample(const AVFrame* frame)
{
    const int count = frame ? frame->nb_samples : 0;
    // An upper bound, or negative on an error; at least 1 keeps the buffer valid.
    const int room = std::max(swr_get_out_samples(_resampler.get(), count), 1);
    _decoded.resize(room);
    auto* output = reinterpret_cast<std::uint8_t*>(_decoded.data());
    auto** input = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    _untaken = std::span(_decoded).first(std::max(swr_convert(_resampler.get(), &output, room, input, count), 0));
}

} // namespace lunko::host::ffmpeg
