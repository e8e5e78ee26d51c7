/*
 * Adds the echo of a hall. For each ear echoOf() sends the high-passed sound through eight echo
 * lines side by side, then smears their sum through four diffusers in a row; addReverb() mixes the
 * result under the dry sound.
 */
#include "tools/sound/Reverb.h"

#include "tools/sound/Filter.h"

namespace lunko::tools {
namespace {

/// The time in which the echo falls by 60 dB.
constexpr double ECHO_SECONDS = 1.3;

/// Echoes that come round every `delay` samples, duller each time.
void addEchoes(Samples& output, const Samples& input, std::size_t delay)
{
    // Each round loses its share of the 60 dB, so long and short delays die away together: a delay
    // of 0.13 seconds loses 6 dB a round.
    const float feedback = gainOf(-60.0 * static_cast<double>(delay) / SAMPLE_RATE / ECHO_SECONDS);
    Samples line(input.size() + delay);
    float dulled = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        dulled += 0.6F * (line[i] - dulled);
        line[i + delay] = input[i] + dulled * feedback;
        output[i] += line[i];
    }
}

/// Smears echoes in time without colouring them.
void diffuse(Samples& samples, std::size_t delay)
{
    Samples line(samples.size() + delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        line[i + delay] = samples[i] + 0.6F * line[i];
        samples[i] = line[i] - 0.6F * line[i + delay];
    }
}

Samples echoOf(const Samples& dry, std::size_t spread)
{
    const Samples input = Filter(Filter::Shape::HighPass, 250).apply(dry);
    Samples echo(dry.size());
    for (const std::size_t delay : {1031, 1153, 1289, 1399, 1523, 1667, 1789, 1931})
        addEchoes(echo, input, delay + spread);
    for (const std::size_t delay : {587, 401, 263, 149})
        diffuse(echo, delay + spread);
    return echo;
}

} // namespace

void addReverb(Audio& audio, double amount)
{
    if (amount <= 0)
        return;
    // The room must be there first, since echoOf() returns as many samples as it gets.
    audio.resize(audio.size() + samplesIn(ECHO_SECONDS));
    // The right ear's delays are 34 samples longer, so the two echoes differ.
    audio.mix(Audio{echoOf(audio.left, 0), echoOf(audio.right, 34)}, 0, static_cast<float>(amount) * 0.25F);
}

} // namespace lunko::tools
