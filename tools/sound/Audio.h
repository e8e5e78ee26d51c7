#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace lunko::tools {

constexpr int SAMPLE_RATE = 44100;

/// One channel at `SAMPLE_RATE`; full scale is -1 to 1.
using Samples = std::vector<float>;

inline std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

inline float gainOf(double decibels)
{
    return static_cast<float>(std::pow(10, decibels / 20));
}

/// A stereo recording, whose two channels are equally long.
struct Audio {
    Samples left;
    Samples right;

    std::size_t size() const { return left.size(); }
    double seconds() const { return static_cast<double>(size()) / SAMPLE_RATE; }
    float peak() const;

    /// Cuts it, or pads it with silence.
    void resize(std::size_t size);
    void amplify(float gain);
    /// Adds a sound from sample `at` on, growing to hold it. `pan` runs from -1 (left) to 1.
    void mix(const Samples& mono, std::size_t at, float gain, float pan);
    void mix(const Audio& other, std::size_t at, float gain = 1);
    void fadeOut(double seconds);
    /// Makes it exactly `period` long by laying what rings on past that over its beginning, so that it loops.
    void wrap(std::size_t period);
    /// Drops what comes before, or after, all that is louder than `decibels` below the peak, and a soft margin.
    void trimStart(double decibels);
    void trimEnd(double decibels);
};

} // namespace lunko::tools
