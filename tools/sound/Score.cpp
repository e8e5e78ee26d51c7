/*
 * Changes a score as a whole and identifies it; the methods recurse into the parts, so a change
 * reaches notes at every depth.
 */
#include "tools/sound/Score.h"

#include "tools/common/BuildCache.h"

#include <fmt/format.h>

namespace lunko::tools {
namespace {

/// To be raised with every change to the instruments or to how a score is rendered or encoded.
constexpr auto SYNTHESISER_VERSION = "1";

} // namespace

void Score::transpose(double semitones)
{
    for (Note& note : notes) {
        for (double& hertz : note.hertz)
            hertz *= std::exp2(semitones / 12);
    }
    for (Part& part : parts)
        part.score.transpose(semitones);
}

// Divides starts and lengths but leaves pitch, ring and vibrato alone. `speed` must not be 0.
void Score::hurry(double speed)
{
    seconds /= speed;
    for (Note& note : notes) {
        note.start /= speed;
        note.seconds /= speed;
    }
    for (Part& part : parts) {
        part.start /= speed;
        part.seconds /= speed;
        part.score.hurry(speed);
    }
}

std::string Score::fingerprint() const
{
    std::string text = fmt::format("{} {} {} {}\n", loudness, reverb, seconds, isLoop);
    for (const Note& note : notes) {
        // The instrument goes in by name only, so a change to its data shows only through
        // SYNTHESISER_VERSION. A new field that alters the sound must join this text, or the cache
        // is asked with an unchanged key.
        text += fmt::format("{} {} {} {} {} {} {} {} {}\n", note.instrument->name, note.start, note.seconds,
                            fmt::join(note.hertz, ">"), note.volume, note.pan, note.ring, note.vibrato.semitones,
                            note.vibrato.hertz);
    }
    for (const Part& part : parts)
        text += fmt::format("{} {} {} {}\n", part.score.fingerprint(), part.start, part.volume, part.seconds);
    return digest({SYNTHESISER_VERSION, text});
}

} // namespace lunko::tools
