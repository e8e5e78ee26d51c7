/*
 * Implements a filter that handles one sample at a time and carries its state in two numbers, so
 * samples have to be fed in order, one filter per channel.
 */
#include "tools/sound/Filter.h"

#include <algorithm>
#include <numbers>

namespace lunko::tools {

void Filter::tune(double hertz)
{
    // The tangent shoots up towards half the sample rate, so the frequency is capped at 0.45 of
    // it, 19845 Hz.
    _gain = std::tan(std::numbers::pi * std::min(hertz / SAMPLE_RATE, 0.45));
    _normaliser = 1 / (1 + _gain * (_gain + _damping));
}

float Filter::operator()(float input)
{
    // Without it the state decays, in silence, into numbers so small that the processor slows down.
    constexpr double FLOOR = 1e-15;
    const double high = (input + FLOOR - (_gain + _damping) * _band - _low) * _normaliser;
    const double band = _gain * high + _band;
    const double low = _gain * band + _low;
    _band = 2 * band - _band;
    _low = 2 * low - _low;
    return static_cast<float>(_shape == Shape::LowPass ? low : _shape == Shape::BandPass ? band * _damping : high);
}

Samples Filter::apply(Samples samples)
{
    for (float& sample : samples)
        sample = (*this)(sample);
    return samples;
}

// The filter is taken by value, so the caller's keeps its state.
void emphasise(Samples& samples, Filter filter, float amount)
{
    for (float& sample : samples)
        sample += amount * filter(sample);
}

} // namespace lunko::tools
