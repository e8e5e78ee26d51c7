/*
 * Writes and reads a compact byte format of whole numbers, 32-bit reals and text. Reading goes
 * strictly forward, and every read passes through `take`, which checks the length, so damaged
 * input ends in an error that names the file.
 */
#include "runtime/armature/BinaryFormat.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <stdexcept>

namespace lunko {

constexpr std::string_view CUT_SHORT = "it is cut short";

void BinaryWriter::whole(std::size_t value)
{
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02
    // in hexadecimal.
    for (; value >= 0x80; value >>= 7)
        _bytes += char(value | 0x80);
    _bytes += char(value);
}

void BinaryWriter::real(double value)
{
    const auto bits = std::bit_cast<std::uint32_t>(float(value));
    // Lowest byte first, whatever the byte order of the machine.
    for (int shift = 0; shift < 32; shift += 8)
        _bytes += char(bits >> shift);
}

void BinaryWriter::text(std::string_view value)
{
    whole(value.size());
    _bytes += value;
}

void BinaryWriter::rect(const Rect& value)
{
    for (const double part : {value.x, value.y, value.width, value.height})
        real(part);
}

BinaryReader::BinaryReader(std::string_view bytes, std::string_view signature, std::string_view fileName)
    : _rest(bytes), _fileName(fileName)
{
    require(take(signature.size()) == signature, "it is of another kind or version");
}

std::size_t BinaryReader::below(std::size_t limit)
{
    const std::size_t value = whole();
    require(value < limit, "a number is out of range");
    return value;
}

std::size_t BinaryReader::count()
{
    const std::size_t value = whole();
    // For items of at least one byte each, a count above the bytes left must be wrong. Refusing it
    // here spares callers from reserving a huge amount of memory.
    require(value <= _rest.size(), CUT_SHORT);
    return value;
}

float BinaryReader::real()
{
    std::uint32_t bits = 0;
    // Each byte enters at the top and pushes the others down, so after four the first is lowest.
    for (const char byte : take(4))
        bits = bits >> 8 | std::uint32_t(std::uint8_t(byte)) << 24;
    const auto value = std::bit_cast<float>(bits);
    require(std::isfinite(value), "a number is not finite");
    return value;
}

void BinaryReader::require(bool isSound, std::string_view problem) const
{
    if (!isSound)
        throw std::runtime_error(fmt::format("{} is damaged: {}", _fileName, problem));
}

std::size_t BinaryReader::whole()
{
    std::size_t value = 0;
    for (int shift = 0;; shift += 7) {
        // Allows five bytes at most, with shifts from 0 to 28.
        require(shift < 32, "a number is too long");
        const auto byte = std::uint8_t(take(1)[0]);
        value |= std::size_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
}

std::string_view BinaryReader::take(std::size_t size)
{
    require(size <= _rest.size(), CUT_SHORT);
    // A view into the caller's bytes, not a copy, so they must outlive it.
    const std::string_view taken = _rest.substr(0, size);
    _rest.remove_prefix(size);
    return taken;
}

} // namespace lunko
