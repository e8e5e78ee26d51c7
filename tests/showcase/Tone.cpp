/*
 * Plays a sine wave through the sound interfaces and recognises such a wave in recorded samples.
 * The source and the detector share one phase formula, so both count frames from zero at the same
 * sample rate.
 */
#include "showcase/Tone.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace lunko::testing {

namespace {

double phaseAt(std::size_t frame, double hertz)
{
    return 2 * std::numbers::pi * hertz * double(frame) / SAMPLE_RATE;
}

class ToneSource final : public SampleSource {
public:
    ToneSource(double hertz, Seconds duration) : _hertz(hertz), _length(std::size_t(duration * SAMPLE_RATE)) {}

    std::size_t read(std::span<StereoFrame> frames) override
    {
        // Never reads past the end; once the position reaches the length, the count is 0.
        const std::size_t count = std::min(frames.size(), _length - _position);
        for (StereoFrame& frame : frames.first(count))
            frame.left = frame.right = float(std::sin(phaseAt(_position++, _hertz)) / 2);
        return count;
    }

private:
    double _hertz;
    std::size_t _length;
    std::size_t _position = 0;
};

} // namespace

bool Tone::isIn(std::span<const float> samples, double hertz)
{
    std::complex<double> match;
    double energy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        match += double(samples[i]) * std::polar(1.0, phaseAt(i, hertz));
        energy += samples[i] * samples[i];
    }
    const auto count = double(samples.size());
    // For a pure sine of amplitude A over n samples, both the energy and 2 * norm / n come to
    // about n * A * A / 2, so their ratio is near 1. Empty input stops at the first test, before
    // the division.
    return energy > 0.01 * count && 2 * std::norm(match) / count > 0.95 * energy;
}

std::unique_ptr<SampleSource> Tone::open()
{
    return std::make_unique<ToneSource>(_hertz, _duration);
}

} // namespace lunko::testing
