/*
 * Holds the synthesiser's timbres as plain data, grouped by how they sound: struck and plucked,
 * blown and held, drums, and noises. A row is a recipe and not a recording: partials give its
 * pitched part, noise its breath or click, and bend and vibrato move its pitch. Fields that a row
 * leaves out take the defaults declared with Instrument, so a row without hertz has 523.25 and one
 * without attack has 0.002 seconds. Changing such a default therefore changes many sounds at once.
 * Designated initialisers must follow the order in which the fields are declared.
 */
#include "tools/sound/Instrument.h"

namespace lunko::tools {

// The table is built on the first call and lives until the program ends, so the span and the names
// in it stay valid. A partial reads ratio, level, life: marimba's {4, 0.3, 0.06} sounds at four
// times the note's frequency, at level 0.3, and falls to a third in 0.06 seconds at middle C.
// Without a life, as in the flute, it is sustained. Ratios that nearly agree beat against each
// other: chime's 1 and 1.004 lie about 2 Hz apart at 523.25 Hz, which gives a slow shimmer.
std::span<const Instrument> instruments()
{
    // clang-format off
    static const Instrument TABLE[] = {
        // Struck and plucked.
        {.name = "marimba", .partials = {{1, 1, 0.3}, {4, 0.3, 0.06}, {9.9, 0.06, 0.02}},
         .noise = {0.12, 3, 1, 0.006}},
        {.name = "bell", .hertz = 1046.5, .attack = 0.001,
         .partials = {{1, 0.55, 0.8}, {2.76, 0.13, 0.25}, {5.4, 0.05, 0.1}, {8.93, 0.015, 0.05}}},
        {.name = "musicbox", .hertz = 1046.5,
         .partials = {{1, 0.6, 0.75}, {2, 0.12, 0.45}, {3, 0.04, 0.25}, {6.27, 0.05, 0.05}}},
        {.name = "chime",
         .partials = {{0.5, 0.2, 1.1}, {1, 0.4, 0.9}, {1.004, 0.15, 0.9}, {1.5, 0.1, 0.6}, {2, 0.25, 0.55},
                      {2.51, 0.09, 0.3}, {3.01, 0.08, 0.25}, {4.16, 0.04, 0.12}}},
        {.name = "pluck", .attack = 0.003, .release = 0.15,
         .partials = {{1, 0.6, 0.5}, {2, 0.4, 0.3}, {3, 0.22, 0.2}, {4, 0.1, 0.14}, {6, 0.05, 0.08}, {7, 0.04, 0.06},
                      {8, 0.025, 0.05}, {9, 0.012, 0.04}},
         .noise = {0.08, 6, 1, 0.005}},
        {.name = "harp", .attack = 0.005,
         .partials = {{1, 0.7, 0.7}, {2, 0.25, 0.35}, {3, 0.1, 0.2}, {4, 0.04, 0.1}, {5, 0.02, 0.06}}},
        {.name = "bass", .hertz = 65.41, .attack = 0.008, .release = 0.07,
         .partials = {{1, 0.7, 0.4}, {2, 0.45, 0.22}, {3, 0.24, 0.14}, {4, 0.12, 0.09}, {5, 0.06, 0.06}}},

        // Blown and held.
        {.name = "flute", .attack = 0.04, .release = 0.05, .partials = {{1, 0.5}, {2, 0.12}, {3, 0.05}, {4, 0.012}},
         .noise = {0.02, 2, 3}, .bend = {-0.2, 0.03}, .vibrato = {0.09, 5.2}},
        {.name = "whistle", .hertz = 1046.5, .attack = 0.012, .release = 0.02, .partials = {{1, 0.45}, {2, 0.02}},
         .noise = {0.02, 1, 8}},
        {.name = "clarinet", .attack = 0.025, .release = 0.04,
         .partials = {{1, 0.45}, {2, 0.02}, {3, 0.2}, {5, 0.08}, {7, 0.025}}, .vibrato = {0.04, 5}},
        {.name = "horn", .attack = 0.025, .release = 0.06,
         .partials = {{1, 0.36}, {2, 0.26}, {3, 0.15}, {4, 0.08}, {5, 0.04}, {6, 0.02}, {7, 0.008}},
         .bend = {-0.6, 0.025}, .vibrato = {0.06, 5.5}},
        {.name = "reed", .hertz = 261.63, .attack = 0.012, .release = 0.025,
         .partials = {{1, 0.16}, {2, 0.2}, {3, 0.24}, {4, 0.2}, {5, 0.12}, {6, 0.09}, {7, 0.06}, {8, 0.03}}},
        {.name = "pad", .hertz = 261.63, .attack = 0.35, .release = 0.3,
         .partials = {{0.997, 0.14}, {1, 0.28}, {1.0034, 0.14}, {1.996, 0.07}, {2.005, 0.07}, {3.002, 0.03}},
         .vibrato = {0.03, 4}},

        // Drums.
        {.name = "kick", .hertz = 62, .partials = {{1, 1, 0.05}, {2, 0.25, 0.025}}, .bend = {14, 0.02}},
        {.name = "tom", .hertz = 150, .partials = {{1, 1, 0.1}, {1.6, 0.3, 0.05}, {2.3, 0.12, 0.03}},
         .noise = {0.15, 5, 1, 0.012}, .bend = {4, 0.04}},
        {.name = "wood", .hertz = 880, .attack = 0.001, .partials = {{1, 1, 0.04}, {2.57, 0.25, 0.018}},
         .noise = {0.2, 2, 2, 0.005}},
        {.name = "brush", .hertz = 3200, .attack = 0.008, .noise = {0.4, 1, 0.8, 0.06}},
        {.name = "shaker", .hertz = 6500, .attack = 0.014, .noise = {0.35, 1, 1.8, 0.025}},
        {.name = "clap", .hertz = 1300, .attack = 0.001, .noise = {0.8, 1, 1.6, 0.022}},
        {.name = "cymbal", .hertz = 6500, .attack = 0.004, .noise = {0.2, 1, 1.2, 0.35}},

        // Noises.
        {.name = "noise", .hertz = 1000, .attack = 0, .noise = {0.45, 1, 2}},
        {.name = "puff", .hertz = 800, .attack = 0.006, .noise = {0.7, 1, 1.2, 0.1}},
        {.name = "pop", .hertz = 700, .attack = 0.001, .partials = {{1, 1, 0.045}, {2, 0.08, 0.02}},
         .bend = {-14, 0.014}},
        {.name = "drop", .hertz = 1100, .attack = 0.003, .partials = {{1, 0.9, 0.08}}, .bend = {-12, 0.045}},
        {.name = "boing", .hertz = 260, .attack = 0.004,
         .partials = {{1, 0.8, 0.2}, {2, 0.35, 0.14}, {3, 0.18, 0.1}, {4, 0.06, 0.06}}, .bend = {-12, 0.06},
         .vibrato = {2.2, 15}},
    };
    // clang-format on
    return TABLE;
}

} // namespace lunko::tools
