/*
 * Lowers text by code point, not by byte, so that a letter of several bytes is mapped whole.
 */
#include "library/util/LowerCase.h"

#include "runtime/text/Utf8.h"

#include <locale>

namespace lunko {

std::string toLowerCase(std::string_view text)
{
    // Made once, on the first call.
    static const std::locale UNICODE("C.UTF-8");
    std::u32string characters = utf8::decode(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(std::tolower(static_cast<wchar_t>(character), UNICODE));
    return utf8::encode(characters);
}

} // namespace lunko
