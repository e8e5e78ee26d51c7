/*
 * Checks the measure of speech with syllables of a plain tone in place of a voice. A steady
 * passage and one with a few strong syllables are brought to the same loudness, and then their
 * mean power is compared.
 */
#include "tools/sound/Loudness.h"

#include <gtest/gtest.h>

#include <numbers>

namespace lunko::tools {
namespace {

/// A syllable: 0.2 s of a tone at 1 kHz, then 0.05 s of silence.
void say(Samples& samples, float amplitude)
{
    // 0.2 s holds 200 whole periods, so the tone stops close to zero and does not click.
    for (std::size_t i = 0; i < samplesIn(0.2); ++i)
        samples.push_back(amplitude *
                          static_cast<float>(std::sin(2 * std::numbers::pi * 1000 * double(i) / SAMPLE_RATE)));
    samples.resize(samples.size() + samplesIn(0.05));
}

/// The mean power of the first `count` samples, in decibels.
double levelOf(const Audio& audio, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += audio.left[i] * audio.left[i];
    return 10 * std::log10(sum / static_cast<double>(count));
}

TEST(LoudnessTest, SpeechIsAsLoudOnTheWholeAsASteadyVoiceHoweverFewOfItsSyllablesStandOut)
{
    Samples steady;
    Samples stressed;
    for (int syllable = 0; syllable < 16; ++syllable) {
        say(steady, 0.1F);
        // Syllables 2, 7 and 12 get six times the amplitude, about 15.6 dB more.
        say(stressed, syllable % 5 == 2 ? 0.6F : 0.1F);
    }
    // The silence and the four quiet syllables added next are part of what is matched, but stay
    // out of the comparison.
    const std::size_t spoken = stressed.size();
    stressed.resize(spoken + samplesIn(1));
    for (int syllable = 0; syllable < 4; ++syllable)
        say(stressed, 0.1F);

    Audio voice{steady, steady};
    Audio speech{stressed, stressed};
    matchLoudness(voice, NARRATION_LOUDNESS, Measure::Speech);
    matchLoudness(speech, NARRATION_LOUDNESS, Measure::Speech);
    EXPECT_NEAR(levelOf(speech, spoken), levelOf(voice, voice.size()), 1);
    // Without syllables that stand out, the two measures have to agree.
    EXPECT_NEAR(loudnessOf(voice), loudnessOf(voice, Measure::Speech), 0.2);
}

} // namespace
} // namespace lunko::tools
