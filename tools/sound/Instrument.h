#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace lunko::tools {

/// A timbre, as numbers for the one synthesiser: sine partials and a band of noise under a common envelope.
struct Instrument {
    struct Partial {
        double ratio; ///< Its frequency, as a multiple of the note's.
        double level;
        double life = 0; ///< The seconds in which it falls to a third, at middle C; 0 when it is sustained.
    };
    struct Noise {
        double level = 0;
        double ratio = 1; ///< The middle of the band, as a multiple of the note's frequency.
        double q = 1;
        double life = 0;
    };
    struct Bend {
        double semitones = 0; ///< Where the pitch starts from.
        double seconds = 1;
    };
    struct Vibrato {
        double semitones = 0;
        double hertz = 5;
    };

    std::string_view name;
    double hertz = 523.25; ///< The pitch of the note `x`.
    double attack = 0.002; ///< Seconds; 0 swells and fades over the whole note.
    double release = 0;    ///< The seconds in which it dies once the note is over; 0 lets it ring.
    std::vector<Partial> partials;
    Noise noise;
    Bend bend;
    Vibrato vibrato;
};

std::span<const Instrument> instruments();

} // namespace lunko::tools
