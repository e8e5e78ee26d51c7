#pragma once

#include "tools/sound/Audio.h"
#include "tools/sound/Instrument.h"

#include <string>

namespace lunko::tools {

struct Note {
    const Instrument* instrument;
    double start;
    double seconds;
    std::vector<double> hertz; ///< More than one make a slide through them.
    double volume = 1;
    double pan = 0;
    double ring = 1; ///< Multiplies the time that it takes to die away.
    Instrument::Vibrato vibrato;
};

/// All that a sound is made from. Its own notes are brought to `loudness` together; each part comes at its own.
struct Score {
    struct Part;

    std::vector<Note> notes;
    std::vector<Part> parts;
    double loudness = 0;
    double reverb = 0;
    double seconds = 0; ///< Its written length, rests included; the last notes may ring on after it.
    bool isLoop = false;

    void transpose(double semitones);
    void hurry(double speed);

    /// Equal for two scores only when they sound the same.
    std::string fingerprint() const;
};

struct Score::Part {
    Score score;
    double start = 0;
    double volume = 1;
    double seconds = 0; ///< When not 0, it is faded out after that long, and a loop goes round until then.
};

} // namespace lunko::tools
