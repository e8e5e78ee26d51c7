#pragma once

#include "tools/sound/Audio.h"

namespace lunko::tools {

/// A second-order state-variable filter, which stays stable while it is being retuned.
class Filter {
public:
    enum class Shape { LowPass, BandPass, HighPass };

    Filter(Shape shape, double hertz, double q = 0.707) : _shape(shape), _damping(1 / q) { tune(hertz); }

    void tune(double hertz);
    float operator()(float input);
    Samples apply(Samples samples);

private:
    Shape _shape;
    double _damping;
    double _gain = 0;
    double _normaliser = 0;
    double _band = 0;
    double _low = 0;
};

/// Adds `amount` times the filtered sound to the sound: with a band pass a bell, with the others a shelf.
void emphasise(Samples& samples, Filter filter, float amount);

} // namespace lunko::tools
