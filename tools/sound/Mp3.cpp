/*
 * Encodes a recording to MP3 in memory with LAME, as variable bit rate. The order matters: set up,
 * encode, flush, and only then fetch the header frame, which needs the final totals.
 */
#include "tools/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace lunko::tools {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder(Channels channels)
{
    // Setting up fills tables that all encoders share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // Owned from the start, so the encoder is closed on the throwing path too.
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_mode(encoder.get(), channels == Channels::Mono ? MONO : JOINT_STEREO);
    lame_set_VBR(encoder.get(), vbr_default);
    // A lower number means better quality and larger files, so stereo gets the finer setting.
    lame_set_VBR_q(encoder.get(), channels == Channels::Mono ? 6 : 4);
    lame_set_quality(encoder.get(), 7);
    if (lame_init_params(encoder.get()) < 0)
        throw std::runtime_error("cannot set up the MP3 encoder");
    return encoder;
}

} // namespace

std::string encodeMp3(const Audio& audio, Channels channels)
{
    const Encoder encoder = makeEncoder(channels);
    std::vector<unsigned char> bytes(audio.size() * 5 / 4 + 16384);
    const int capacity = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), audio.left.data(), audio.right.data(),
                                                   static_cast<int>(audio.size()), bytes.data(), capacity);
    // A failed encode skips the flush and passes its negative code on, so one check covers both
    // calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, capacity - body);
    if (tail < 0)
        throw std::runtime_error("cannot encode MP3");
    // Overwrites the frame that LAME reserved at the start of the stream, so the length stays body
    // + tail.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace lunko::tools
