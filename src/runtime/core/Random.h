#pragma once

#include <cstdint>

namespace lunko {

/// A generator whose numbers depend on the seed alone, on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [0, 1).
    double next();
    /// Uniform among 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t _state;
};

} // namespace lunko
