#pragma once

#include "tools/sound/Audio.h"

namespace lunko::tools {

/// The loudness that each kind of sound is brought to: a voice is always heard over effects, and both over music.
constexpr double NARRATION_LOUDNESS = -19;
constexpr double EFFECT_LOUDNESS = -23;
constexpr double MUSIC_LOUDNESS = -30;

/// What counts in how loud a sound is. An effect or a tune is as loud as its loudest moments, and what lies far below
/// them, such as a fading tail, does not count. Speech is heard as a whole, as loud as it is on average while it is
/// spoken, so that a few stressed syllables do not stand for all of it; only its pauses do not count.
enum class Measure { Effect, Speech };

/// How loud it is while it sounds, in decibels below full scale, weighted as the ear and a small speaker weigh it.
double loudnessOf(const Audio& audio, Measure measure = Measure::Effect);

/// Leaves silence as it is.
void matchLoudness(Audio& audio, double loudness, Measure measure = Measure::Effect);

/// Turns the sound down, smoothly and only around its highest peaks, so that it does not clip even once encoded.
void limitPeaks(Audio& audio);

} // namespace lunko::tools
