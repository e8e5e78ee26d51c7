/*
 * Builds text for URLs and form bodies; names and values are escaped before they are joined, so
 * the only bare & and = are the separators.
 */
#include "runtime/net/Http.h"

namespace lunko {

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HEX = "0123456789ABCDEF";

    std::string encoded;
    for (const char character : text) {
        // Unsigned, since a negative char would give a negative index into HEX; byte 0xE9 becomes
        // %E9.
        const auto byte = static_cast<unsigned char>(character);
        if (UNRESERVED.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', HEX[byte >> 4], HEX[byte & 15]};
    }
    return encoded;
}

std::string formEncode(const Fields& fields)
{
    std::string encoded;
    for (const auto& [name, value] : fields)
        encoded += (encoded.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    return encoded;
}

} // namespace lunko
