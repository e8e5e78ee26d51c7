/*
 * Writes single values for the text format: strings, numbers and enumerators.
 */
#include "platform/creator/protocol/Codec.h"

#include <fmt/format.h>

#include <utility>

namespace lunko::protocol::detail {

std::string quotedText(std::string_view text)
{
    constexpr std::string_view ESCAPED = "\n\r\t\"'\\";
    constexpr std::string_view ESCAPES = "nrt\"'\\";

    std::string quoted = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // Both lists run in parallel: the character's place in the first picks its letter in the
        // second.
        if (const std::size_t index = ESCAPED.find(character); index != std::string_view::npos)
            quoted += {'\\', ESCAPES[index]};
        else if (byte < ' ' || byte > '~')
            quoted += fmt::format("\\{:03o}", byte);
        else
            quoted += character;
    }
    return quoted + '"';
}

std::string numberText(double number)
{
    return fmt::to_string(number);
}

std::string enumeratorText(std::int32_t number, const std::vector<std::string_view>& names)
{
    // Names count from 1; a number without a name is printed as digits.
    if (number < 1 || std::cmp_greater(number, names.size()))
        return std::to_string(number);
    return std::string(names[static_cast<std::size_t>(number) - 1]);
}

} // namespace lunko::protocol::detail
