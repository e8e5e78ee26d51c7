#pragma once

#include "runtime/core/Units.h"
#include "runtime/sound/Sound.h"

#include <span>

namespace lunko::testing {

/// A sine wave.
class Tone final : public Sound {
public:
    Tone(double hertz, Seconds duration) : _hertz(hertz), _duration(duration) {}

    /// Whether nearly all the power of the mono samples lies in a clearly audible tone of that pitch.
    static bool isIn(std::span<const float> samples, double hertz);

    std::string name() const override { return "tone"; }
    std::unique_ptr<SampleSource> open() override;

private:
    double _hertz;
    Seconds _duration;
};

} // namespace lunko::testing
