#pragma once

#include <cstddef>
#include <span>

namespace lunko {

/// Sound everywhere in the runtime runs at this many frames a second.
inline constexpr int SAMPLE_RATE = 44100;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// One playback's worth of sound, made as it is asked for.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    /// Gives how many frames it filled; fewer than asked for means that the sound has ended.
    virtual std::size_t read(std::span<StereoFrame> frames) = 0;
    /// As `read`, for frames that nobody will hear. A source that knows its length need not make them.
    virtual std::size_t skip(std::size_t count);
    /// Goes back to the start; false when it cannot.
    virtual bool rewind() { return false; }
};

} // namespace lunko
