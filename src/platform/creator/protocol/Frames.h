#pragma once

#include "runtime/core/Units.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace lunko::protocol {

/// The message's length as a varint, then the message.
Bytes frameOf(std::string_view message);

/// Gathers frames from a stream that may be cut anywhere.
class FrameReader {
public:
    static constexpr std::uint32_t MAX_FRAME_SIZE = 1 << 20;

    void append(std::string_view bytes);

    /// The next frame's message, or none until all of it is there. For one beyond the bound it throws, once, and
    /// passes over it as it arrives: the frames behind it are still read.
    std::optional<Bytes> next();

private:
    bool readLength();
    std::string_view take(std::size_t count);

    Bytes _buffer;
    std::size_t _position = 0;
    std::size_t _bytesToSkip = 0;

    std::uint32_t _length = 0;
    unsigned _lengthBits = 0;
    bool _isLengthWhole = false;
};

} // namespace lunko::protocol
