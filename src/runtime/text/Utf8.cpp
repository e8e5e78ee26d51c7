/*
 * Steps through UTF-8 by whole characters and converts it to and from code points. Stepping looks
 * only for continuation bytes, so malformed text does not stop it. `decode` cuts the text with
 * `next` and leaves it to `decodeOne` to judge whether each piece is well formed.
 */
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace lunko::utf8 {
namespace {

bool isContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

char32_t decodeOne(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence.front());
    // The leading ones give the length: none for ASCII, two to four for longer sequences. A single
    // one marks a continuation byte, which cannot begin a character.
    const std::size_t marks = std::countl_one(lead);
    if (marks == 1 || marks > 4 || sequence.size() != std::max<std::size_t>(marks, 1))
        return U'\uFFFD';

    char32_t character = lead & (0x7F >> marks);
    for (const char byte : sequence.substr(1))
        character = character << 6 | (byte & 0x3F);
    return character;
}

} // namespace

std::size_t next(std::string_view text, std::size_t index)
{
    do
        ++index;
    while (index < text.size() && isContinuation(text[index]));
    return std::min(index, text.size());
}

std::size_t previous(std::string_view text, std::size_t index)
{
    while (index > 0 && isContinuation(text[--index])) {
    }
    return index;
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    for (; !text.empty(); text.remove_prefix(next(text, 0)))
        characters += decodeOne(text.substr(0, next(text, 0)));
    return characters;
}

std::string encode(std::u32string_view characters)
{
    constexpr char32_t FIRST_BYTE_MARKS[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        // U+00E9 has one following byte: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(FIRST_BYTE_MARKS[following] | character >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
    }
    return text;
}

} // namespace lunko::utf8
