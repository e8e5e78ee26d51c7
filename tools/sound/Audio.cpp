/*
 * Edits stereo recordings in place: levels, mixing, fading, looping and trimming. Every operation
 * treats both channels alike in length, because size() looks at the left one only and the loops
 * index both with it.
 */
#include "tools/sound/Audio.h"

#include <algorithm>

namespace lunko::tools {
namespace {

constexpr double MARGIN_SECONDS = 0.04;

void add(Samples& target, const Samples& source, std::size_t at, float gain)
{
    // Only ever grows the target; a source that ends inside it leaves the length alone.
    target.resize(std::max(target.size(), at + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        target[at + i] += source[i] * gain;
}

bool exceeds(const Audio& audio, std::size_t index, float threshold)
{
    return std::abs(audio.left[index]) > threshold || std::abs(audio.right[index]) > threshold;
}

} // namespace

float Audio::peak() const
{
    float highest = 0;
    for (std::size_t i = 0; i < size(); ++i)
        highest = std::max({highest, std::abs(left[i]), std::abs(right[i])});
    return highest;
}

void Audio::resize(std::size_t size)
{
    left.resize(size);
    right.resize(size);
}

void Audio::amplify(float gain)
{
    for (std::size_t i = 0; i < size(); ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
}

void Audio::mix(const Samples& mono, std::size_t at, float gain, float pan)
{
    // The squares of the two gains add up to 2 for every pan, so a sound keeps its power as it
    // moves, and each side gets gain 1 in the middle. Outside -1 to 1 a root would be NaN.
    add(left, mono, at, gain * std::sqrt(1 - pan));
    add(right, mono, at, gain * std::sqrt(1 + pan));
}

void Audio::mix(const Audio& other, std::size_t at, float gain)
{
    add(left, other.left, at, gain);
    add(right, other.right, at, gain);
}

void Audio::fadeOut(double seconds)
{
    const std::size_t count = std::min(size(), samplesIn(seconds));
    for (std::size_t i = 0; i < count; ++i) {
        // Counted from the end, so the last sample becomes 0. With a count of 4 the final gains
        // are 0.75, 0.5, 0.25, 0.
        const float gain = static_cast<float>(i) / static_cast<float>(count);
        left[size() - 1 - i] *= gain;
        right[size() - 1 - i] *= gain;
    }
}

void Audio::wrap(std::size_t period)
{
    for (std::size_t i = period; i < size(); ++i) {
        // A long tail folds repeatedly: with a period of 4, samples 4 and 8 both land on 0. The
        // period must not be 0.
        left[i % period] += left[i];
        right[i % period] += right[i];
    }
    resize(period);
}

void Audio::trimStart(double decibels)
{
    const float threshold = peak() * gainOf(-decibels);
    std::size_t first = 0;
    while (first < size() && !exceeds(*this, first, threshold))
        ++first;
    // The margin is 1764 samples, so a sound that starts at 5000 loses 3236, and one that starts
    // before 1764 loses none.
    const auto dropped = static_cast<std::ptrdiff_t>(first - std::min(first, samplesIn(MARGIN_SECONDS)));
    left.erase(left.begin(), left.begin() + dropped);
    right.erase(right.begin(), right.begin() + dropped);
}

void Audio::trimEnd(double decibels)
{
    const float threshold = peak() * gainOf(-decibels);
    std::size_t end = size();
    while (end > 0 && !exceeds(*this, end - 1, threshold))
        --end;
    resize(end + samplesIn(MARGIN_SECONDS));
    fadeOut(MARGIN_SECONDS);
}

} // namespace lunko::tools
