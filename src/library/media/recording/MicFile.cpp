/*
 * Converts samples to bytes and back through the integer that has the same bits, so the byte order
 * of the machine does not matter. For example, 1.0f has the bits 0x3F800000 and becomes the bytes
 * 3F 80 00 00.
 */
#include "library/media/recording/MicFile.h"

#include <bit>
#include <cstdint>

namespace lunko::micfile {

Bytes encode(std::span<const float> samples)
{
    Bytes bytes;
    bytes.reserve(samples.size_bytes());
    for (const float sample : samples) {
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(std::bit_cast<std::uint32_t>(sample) >> shift);
    }
    return bytes;
}

std::vector<float> decode(std::string_view bytes)
{
    std::vector<float> samples;
    for (; bytes.size() >= sizeof(float); bytes.remove_prefix(sizeof(float))) {
        std::uint32_t bits = 0;
        // Unsigned, because a signed char of 0x80 would widen to 0xFFFFFF80 and overwrite the
        // bytes already gathered.
        for (const unsigned char byte : bytes.substr(0, sizeof(float)))
            bits = bits << 8 | byte;
        samples.push_back(std::bit_cast<float>(bits));
    }
    return samples;
}

} // namespace lunko::micfile
