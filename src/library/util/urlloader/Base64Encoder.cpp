/*
 * Turns bytes into Base64 text, three bytes to four characters, and reduces UTF-8 text to single
 * bytes beforehand where that is asked for. Output gathers in the encoder until drain or flush
 * takes it, and the length of the current line is kept between calls.
 */
#include "library/util/urlloader/Base64Encoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace lunko {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PADDING = '=';
constexpr std::size_t GROUP_BYTES = 3;
constexpr std::size_t GROUP_CHARACTERS = 4;

} // namespace

Bytes lowBytesOf(std::string_view utf8)
{
    constexpr char32_t FIRST_SURROGATE_PAIR = 0x10000;
    Bytes bytes;
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8.front());
        // The leading one bits give the length of the sequence: none for ASCII, two to four for a
        // longer one.
        const int ones = std::countl_one(lead);
        const std::string_view sequence = utf8.substr(0, std::max(ones, 1));
        utf8.remove_prefix(sequence.size());

        // For "é", C3 A9, the lead leaves 3 and the next byte adds 29 hex, which makes E9.
        char32_t code = lead & (0x7F >> ones);
        for (const char continuation : sequence.substr(1))
            code = code << 6 | (continuation & 0x3F);
        // Beyond this point UTF-16 needs two units, hence two bytes: U+1F600 is D83D DE00 and
        // gives 3D 00.
        if (code >= FIRST_SURROGATE_PAIR)
            bytes += static_cast<char>((code - FIRST_SURROGATE_PAIR) >> 10);
        bytes += static_cast<char>(code);
    }
    return bytes;
}

void Base64Encoder::encode(std::string_view text, std::size_t offset, std::size_t length)
{
    encodeBytes(lowBytesOf(text), offset, length);
}

void Base64Encoder::encodeBytes(std::string_view bytes, std::size_t offset, std::size_t length)
{
    // substr throws for a start past the end, so such an offset is cut to give an empty range.
    const std::string_view range = bytes.substr(std::min(offset, bytes.size()), length == 0 ? bytes.size() : length);
    for (std::size_t start = 0; start < range.size(); start += GROUP_BYTES)
        encodeGroup(range.substr(start, GROUP_BYTES));
}

std::string Base64Encoder::drain()
{
    return std::exchange(_output, {});
}

std::string Base64Encoder::flush()
{
    _lineLength = 0;
    return drain();
}

void Base64Encoder::reset()
{
    flush();
}

void Base64Encoder::encodeGroup(std::string_view group)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < GROUP_BYTES; ++i)
        bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
    // A group of n bytes yields n + 1 characters before the padding: "M" becomes "TQ==".
    for (std::size_t i = 0; i < GROUP_CHARACTERS; ++i)
        _output += i <= group.size() ? ALPHABET[bits >> (18 - 6 * i) & 0x3F] : PADDING;

    if (insertNewLines && (_lineLength += GROUP_CHARACTERS) == LINE_LENGTH) {
        _output += newLine;
        _lineLength = 0;
    }
}

} // namespace lunko
