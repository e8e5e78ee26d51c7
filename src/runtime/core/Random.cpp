/*
 * Advances a 64-bit state by a fixed step and mixes a copy into each number.
 */
#include "runtime/core/Random.h"

namespace lunko {

double Random::next()
{
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

} // namespace lunko
