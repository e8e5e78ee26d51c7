/*
 * Measures how loud a sound is, brings it to a wanted loudness and holds down its peaks. Measuring
 * splits the weighted sound into slices, averages them over sliding windows and discards the
 * windows that are too quiet to count. Matching applies one gain to everything and may push peaks
 * over full scale, so limiting belongs after it.
 */
#include "tools/sound/Loudness.h"

#include "tools/sound/Filter.h"

#include <algorithm>
#include <numeric>

namespace lunko::tools {
namespace {

constexpr double SLICE_SECONDS = 0.05;
/// An effect is heard in moments of 0.2 s, speech over 0.4 s.
constexpr std::size_t SLICES_PER_EFFECT_WINDOW = 4;
constexpr std::size_t SLICES_PER_SPEECH_WINDOW = 8;
/// Below this a window is a pause, whatever the rest.
constexpr double SILENCE_POWER = 1e-7;
// As a gain this is about 0.75.
constexpr double PEAK_CEILING = -2.5;

/// The weighted mean power of each of the overlapping windows.
std::vector<double> windowPowers(const Audio& audio, std::size_t slicesPerWindow)
{
    const std::size_t slice = samplesIn(SLICE_SECONDS);
    // At least one window's worth, so that even an empty recording yields a window and no mean
    // divides by zero.
    std::vector<double> slices(std::max(audio.size() / slice + 1, slicesPerWindow));
    for (const Samples* channel : {&audio.left, &audio.right}) {
        Samples weighted = Filter(Filter::Shape::HighPass, 90).apply(*channel);
        emphasise(weighted, Filter(Filter::Shape::HighPass, 1500, 0.5), 0.6F);
        for (std::size_t i = 0; i < weighted.size(); ++i)
            slices[i / slice] += weighted[i] * weighted[i];
    }
    std::vector<double> windows;
    const auto length = static_cast<std::ptrdiff_t>(slicesPerWindow);
    // Each window starts one slice after the last: one second gives 21 slices and so 18 windows of
    // four.
    for (auto first = slices.begin(); slices.end() - first >= length; ++first)
        windows.push_back(std::accumulate(first, first + length, 0.0) /
                          static_cast<double>(2 * slicesPerWindow * slice));
    return windows;
}

double meanOf(const std::vector<double>& powers)
{
    return std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
}

} // namespace

double loudnessOf(const Audio& audio, Measure measure)
{
    const bool isSpeech = measure == Measure::Speech;
    std::vector<double> powers = windowPowers(audio, isSpeech ? SLICES_PER_SPEECH_WINDOW : SLICES_PER_EFFECT_WINDOW);
    // Pauses go only if some window is louder than one, or nothing would be left to average.
    if (isSpeech && std::ranges::max(powers) >= SILENCE_POWER)
        std::erase_if(powers, [](double power) { return power < SILENCE_POWER; });
    // Ten times below the loudest moment, or below the average of what is spoken.
    const double gate = (isSpeech ? meanOf(powers) : std::ranges::max(powers)) / 10;
    // The loudest window always survives, since the gate is a tenth of a value no greater than it.
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return 10 * std::log10(meanOf(powers));
}

void matchLoudness(Audio& audio, double loudness, Measure measure)
{
    if (audio.peak() > 0)
        audio.amplify(gainOf(loudness - loudnessOf(audio, measure)));
}

void limitPeaks(Audio& audio)
{
    const float ceiling = gainOf(PEAK_CEILING);
    const float fall = 1.0F / static_cast<float>(samplesIn(0.01));
    const float rise = 1.0F / static_cast<float>(samplesIn(0.1));

    Samples gains(audio.size());
    float gain = 1;
    // Runs backwards so that the gain is already down when a peak arrives. A peak of 1 needs 0.75,
    // and at 1/441 per sample the descent begins some 110 samples earlier.
    for (std::size_t i = audio.size(); i-- > 0;) {
        const float height = std::max({std::abs(audio.left[i]), std::abs(audio.right[i]), ceiling});
        gains[i] = gain = std::min(gain + fall, ceiling / height);
    }
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // The first pass ended on gains[0], so this one starts there. It slows the recovery to 0.1
        // s for the full range and never exceeds the first pass's limit.
        gain = std::min(gain + rise, gains[i]);
        audio.left[i] *= gain;
        audio.right[i] *= gain;
    }
}

} // namespace lunko::tools
