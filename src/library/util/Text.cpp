/*
 * Writes numbers as text, and fills numbered placeholders in a single pass over the pattern.
 */
#include "library/util/Text.h"

#include <fmt/core.h>

#include <charconv>

namespace lunko {

std::string numberToText(double number)
{
    return fmt::format("{}", number);
}

std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> arguments)
{
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* next = pattern.data(); next != end; ++next) {
        if (*next == '{') {
            std::size_t index = 0;
            const auto [behind, error] = std::from_chars(next + 1, end, index);
            // With two arguments, "{1}" is replaced, while "{2}", "{x}" and an unclosed "{1" fall
            // through and are copied as they stand.
            if (error == std::errc() && behind != end && *behind == '}' && index < arguments.size()) {
                text += arguments[index];
                // Stops on the closing brace; the loop's own step then moves past it.
                next = behind;
                continue;
            }
        }
        text += *next;
    }
    return text;
}

} // namespace lunko
