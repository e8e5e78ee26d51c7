#include "platform/creator/protocol/Frames.h"

#include "platform/creator/protocol/Wire.h"

#include <protozero/varint.hpp>

#include <iterator>
#include <utility>

namespace lunko::protocol {

Bytes frameOf(std::string_view message)
{
    Bytes frame;
    protozero::write_varint(std::back_inserter(frame), message.size());
    return frame.append(message);
}

void FrameReader::append(std::string_view bytes)
{
    _buffer.erase(0, std::exchange(_position, 0)).append(bytes);
}

std::optional<Bytes> FrameReader::next()
{
    _bytesToSkip -= take(_bytesToSkip).size();
    if (!readLength())
        return std::nullopt;
    const bool isTooLong = _length > MAX_FRAME_SIZE;
    if (!isTooLong && _buffer.size() - _position < _length)
        return std::nullopt;

    const std::uint32_t length = std::exchange(_length, 0);
    _lengthBits = 0;
    _isLengthWhole = false;
    if (isTooLong) {
        _bytesToSkip = length;
        throw BadDataFormat("a frame of " + std::to_string(length) + " bytes is too long.");
    }
    return Bytes(take(length));
}

/// Keeps the low 32 bits of the varint, however long that is.
bool FrameReader::readLength()
{
    while (!_isLengthWhole && _position < _buffer.size()) {
        const auto byte = static_cast<std::uint8_t>(_buffer[_position++]);
        if (_lengthBits < 32) {
            _length |= (byte & 0x7Fu) << _lengthBits;
            _lengthBits += 7;
        }
        _isLengthWhole = byte < 0x80;
    }
    return _isLengthWhole;
}

std::string_view FrameReader::take(std::size_t count)
{
    const std::string_view taken = std::string_view(_buffer).substr(_position, count);
    _position += taken.size();
    return taken;
}

} // namespace lunko::protocol
