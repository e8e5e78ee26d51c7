#pragma once

#include "tools/sound/Audio.h"

namespace lunko::tools {

/// The loudness that each kind of sound is brought to: a voice is always heard over effects, and both over music.
constexpr double NARRATION_LOUDNESS = -19;
constexpr double EFFECT_LOUDNESS = -23;
constexpr double MUSIC_LOUDNESS = -30;

/// How loud it is while it sounds, in decibels below full scale, weighted as the ear and a small speaker weigh it.
/// Pauses and fading tails do not count.
double loudnessOf(const Audio& audio);

/// Leaves silence as it is.
void matchLoudness(Audio& audio, double loudness);

/// Turns the sound down, smoothly and only around its highest peaks, so that it does not clip even once encoded.
void limitPeaks(Audio& audio);

} // namespace lunko::tools
