/*
 * Renders a score to audio. playNotes() plays each note through a Voice, adds reverb and matches
 * the loudness; synthesise() then mixes in the parts, which playPart() gets by calling
 * synthesise() again, so they arrive already levelled and limited. A Voice works out its length
 * and pitches first, then sums partials and noise and shapes them with one envelope. The random
 * numbers start afresh in each playNotes() call, so equal scores give equal samples.
 */
#include "tools/sound/Synthesiser.h"

#include "tools/sound/Filter.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/Reverb.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <random>

namespace lunko::tools {
namespace {

using std::numbers::pi;

constexpr double MIDDLE_C = 261.63;
constexpr double HIGHEST_PARTIAL = 14000;
constexpr double LIVES_TO_SILENCE = 6.5;
constexpr double TAIL_DECIBELS = 46;
constexpr std::size_t SAMPLES_PER_STEP = 16; ///< Pitch is worked out once for this many.

double timeOf(std::size_t sample)
{
    return static_cast<double>(sample) / SAMPLE_RATE;
}

/// A full turn is 2^32.
float sine(std::uint32_t phase)
{
    constexpr int BITS = 14;
    static const auto TABLE = [] {
        std::array<float, 1 << BITS> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = static_cast<float>(std::sin(2 * pi * static_cast<double>(i) / table.size()));
        return table;
    }();
    // The top 14 bits pick the entry: a quarter turn, 2^30, gives 4096 of 16384. When the phase
    // overflows, it simply begins the next turn.
    return TABLE[phase >> (32 - BITS)];
}

/// What is left after one sample of something that lives that long.
double decayOf(double life)
{
    // A life of 0 means no decay at all.
    return life > 0 ? std::exp(-1 / (life * SAMPLE_RATE)) : 1;
}

/// One note being played.
class Voice {
public:
    // The size of _samples comes from length(), which reads _note and _instrument, so those must
    // stay declared before it. The note must outlive the voice.
    explicit Voice(const Note& note) : _note(note), _instrument(*note.instrument), _samples(samplesIn(length()))
    {
        for (std::size_t i = 0; i < _samples.size(); i += SAMPLES_PER_STEP)
            _pitches.push_back(pitchAt(timeOf(i)));
    }

    Samples play(std::minstd_rand& random) &&
    {
        for (const Instrument::Partial& partial : _instrument.partials)
            addPartial(partial);
        if (_instrument.noise.level > 0)
            addNoise(random);
        for (std::size_t i = 0; i < _samples.size(); ++i)
            _samples[i] *= static_cast<float>(envelopeAt(timeOf(i)));
        return std::move(_samples);
    }

private:
    /// High notes die sooner.
    double lifeOf(const Instrument::Partial& partial) const
    {
        return partial.life * _note.ring * std::pow(MIDDLE_C / _note.hertz.front(), 0.4);
    }

    double length() const
    {
        // There are three cases. Without attack the sound fills just the written time; with a
        // release it is held and then dies away; otherwise it rings for its longest life, whatever
        // the written time.
        if (_instrument.attack == 0)
            return _note.seconds;
        if (_instrument.release > 0)
            return _note.seconds + _instrument.release * _note.ring * LIVES_TO_SILENCE;
        double life = _instrument.noise.life * _note.ring;
        for (const Instrument::Partial& partial : _instrument.partials)
            life = std::max(life, lifeOf(partial));
        return _instrument.attack + life * LIVES_TO_SILENCE;
    }

    double pitchAt(double time) const
    {
        const std::size_t last = _note.hertz.size() - 1;
        // A slide moves evenly in pitch, not in hertz: for 200, 400, 800 at three quarters of the
        // note the position is 1.5, which gives 400 * 2^0.5 = 566. After the note's end it stays
        // at the last pitch.
        const double position = std::min(time / _note.seconds, 1.0) * static_cast<double>(last);
        const auto from = static_cast<std::size_t>(position);
        const double interval = _note.hertz[std::min(from + 1, last)] / _note.hertz[from];
        const double semitones = _instrument.bend.semitones * std::exp(-time / _instrument.bend.seconds) +
                                 _note.vibrato.semitones * std::sin(2 * pi * _note.vibrato.hertz * time);
        return _note.hertz[from] * std::pow(interval, position - static_cast<double>(from)) * std::exp2(semitones / 12);
    }

    double envelopeAt(double time) const
    {
        if (_instrument.attack == 0)
            return std::pow(std::sin(pi * time / _note.seconds), 2);
        const double rise = time < _instrument.attack ? std::sin(pi / 2 * time / _instrument.attack) : 1;
        const bool isReleased = _instrument.release > 0 && time > _note.seconds;
        // The rise goes on during the release, so a note shorter than its attack fades without a
        // jump.
        return isReleased ? rise * std::exp((_note.seconds - time) / (_instrument.release * _note.ring)) : rise;
    }

    void addPartial(const Instrument::Partial& partial)
    {
        // A ratio of 1 or less is kept however high the note. At 2000 Hz a ratio of 8 would reach
        // 16000 and is left out.
        if (partial.ratio > 1 && std::ranges::max(_note.hertz) * partial.ratio > HIGHEST_PARTIAL)
            return;
        const double decay = decayOf(lifeOf(partial));
        const double phasePerHertz = partial.ratio * 0x1p32 / SAMPLE_RATE;
        double level = partial.level;
        std::uint32_t phase = 0;
        for (std::size_t i = 0; i < _samples.size() && level > 1e-4; ++i, level *= decay) {
            _samples[i] += static_cast<float>(level) * sine(phase);
            phase += static_cast<std::uint32_t>(std::llround(_pitches[i / SAMPLES_PER_STEP] * phasePerHertz));
        }
    }

    void addNoise(std::minstd_rand& random)
    {
        const Instrument::Noise& noise = _instrument.noise;
        const double decay = decayOf(noise.life * _note.ring);
        Filter band(Filter::Shape::BandPass, MIDDLE_C, noise.q);
        Filter soften(Filter::Shape::LowPass, MIDDLE_C);
        double level = noise.level;
        double makeUp = 1;
        for (std::size_t i = 0; i < _samples.size() && level > 1e-4; ++i, level *= decay) {
            if (i % SAMPLES_PER_STEP == 0) {
                const double hertz = _pitches[i / SAMPLES_PER_STEP] * noise.ratio;
                band.tune(hertz);
                soften.tune(std::min(hertz * 3, 11000.0));
                makeUp = std::sqrt(SAMPLE_RATE * noise.q / hertz); // A narrow band passes less of the noise.
            }
            const float white = 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
            _samples[i] += static_cast<float>(level * makeUp) * soften(band(white));
        }
    }

    const Note& _note;
    const Instrument& _instrument;
    Samples _samples;
    std::vector<double> _pitches;
};

Audio playNotes(const Score& score)
{
    Audio audio;
    std::minstd_rand random;
    for (const Note& note : score.notes) {
        audio.mix(Voice(note).play(random), samplesIn(note.start), static_cast<float>(note.volume),
                  static_cast<float>(note.pan));
    }
    if (!score.notes.empty())
        addReverb(audio, score.reverb);
    // Comes after the reverb, so the echo counts, and before the parts, which keep their own
    // loudness.
    matchLoudness(audio, score.loudness);
    return audio;
}

Audio playPart(const Score::Part& part)
{
    Audio audio = synthesise(part.score);
    if (part.seconds == 0)
        return audio;
    if (part.score.isLoop) {
        // Laps are added from a copy, as the audio itself grows. A 4 second loop with 10 seconds
        // to fill grows to 12, is cut to 10 and fades over the last second.
        for (const Audio round = audio; audio.seconds() < part.seconds;)
            audio.mix(round, audio.size());
    }
    audio.resize(samplesIn(part.seconds));
    audio.fadeOut(std::min(1.0, part.seconds / 4));
    return audio;
}

} // namespace

Audio synthesise(const Score& score)
{
    Audio audio = playNotes(score);
    for (const Score::Part& part : score.parts)
        audio.mix(playPart(part), samplesIn(part.start), static_cast<float>(part.volume));

    if (score.isLoop) {
        audio.wrap(samplesIn(score.seconds));
    } else {
        // Trimming comes before padding, so written rests at the end survive: 1.5 seconds of sound
        // with a written length of 2 gives 2.
        audio.trimEnd(TAIL_DECIBELS);
        audio.resize(std::max(audio.size(), samplesIn(score.seconds)));
    }
    // Has to be last, because parts that were limited one by one can still add up to higher peaks.
    limitPeaks(audio);
    return audio;
}

} // namespace lunko::tools
