#pragma once

#include "tools/common/Outline.h"

#include <span>

namespace lunko::tools {

/// A line of notes, timed in steps.
struct Phrase {
    struct Tone {
        double start;
        double steps;
        std::vector<double> hertz; ///< Empty for the instrument's own pitch; several for a slide.
        double volume;
        int placeInChord;
    };

    std::vector<Tone> tones;
    double steps = 0;
};

using Patterns = std::map<std::string, Phrase>;

/// Reads the notation of docs/content.md. Between two bar lines lie `stepsPerBar` steps, unless that is 0.
Phrase parsePhrase(const OutlineLine& line, std::span<const std::string> words, const Patterns& patterns,
                   double stepsPerBar);

} // namespace lunko::tools
