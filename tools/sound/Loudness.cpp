#include "tools/sound/Loudness.h"

#include "tools/sound/Filter.h"

#include <algorithm>
#include <numeric>

namespace lunko::tools {
namespace {

constexpr double SLICE_SECONDS = 0.05;
constexpr std::size_t SLICES_PER_WINDOW = 4;
constexpr double PEAK_CEILING = -2.5;

/// The weighted mean power of each of the overlapping windows.
std::vector<double> windowPowers(const Audio& audio)
{
    const std::size_t slice = samplesIn(SLICE_SECONDS);
    std::vector<double> slices(std::max(audio.size() / slice + 1, SLICES_PER_WINDOW));
    for (const Samples* channel : {&audio.left, &audio.right}) {
        Samples weighted = Filter(Filter::Shape::HighPass, 90).apply(*channel);
        emphasise(weighted, Filter(Filter::Shape::HighPass, 1500, 0.5), 0.6F);
        for (std::size_t i = 0; i < weighted.size(); ++i)
            slices[i / slice] += weighted[i] * weighted[i];
    }
    std::vector<double> windows;
    for (auto first = slices.begin(); slices.end() - first >= std::ptrdiff_t{SLICES_PER_WINDOW}; ++first)
        windows.push_back(std::accumulate(first, first + SLICES_PER_WINDOW, 0.0) / (2 * SLICES_PER_WINDOW * slice));
    return windows;
}

} // namespace

double loudnessOf(const Audio& audio)
{
    std::vector<double> powers = windowPowers(audio);
    const double gate = std::ranges::max(powers) / 10;
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

void matchLoudness(Audio& audio, double loudness)
{
    if (audio.peak() > 0)
        audio.amplify(gainOf(loudness - loudnessOf(audio)));
}

void limitPeaks(Audio& audio)
{
    const float ceiling = gainOf(PEAK_CEILING);
    const float fall = 1.0F / static_cast<float>(samplesIn(0.01));
    const float rise = 1.0F / static_cast<float>(samplesIn(0.1));

    Samples gains(audio.size());
    float gain = 1;
    for (std::size_t i = audio.size(); i-- > 0;) {
        const float height = std::max({std::abs(audio.left[i]), std::abs(audio.right[i]), ceiling});
        gains[i] = gain = std::min(gain + fall, ceiling / height);
    }
    for (std::size_t i = 0; i < audio.size(); ++i) {
        gain = std::min(gain + rise, gains[i]);
        audio.left[i] *= gain;
        audio.right[i] *= gain;
    }
}

} // namespace lunko::tools
