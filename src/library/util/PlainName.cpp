/*
 * Checks names meant for paths and addresses; urlSegment() encodes a name only after it has
 * passed.
 */
#include "library/util/PlainName.h"

#include "runtime/core/Error.h"
#include "runtime/net/Http.h"

#include <algorithm>

namespace lunko {

bool isPlainName(std::string_view name)
{
    // Taken as unsigned, since bytes from 0x80 up, as in UTF-8 letters, could otherwise be
    // negative and fall below 0x20.
    const auto isRefused = [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isRefused);
}

const std::string& ensurePlainName(const std::string& name)
{
    if (!isPlainName(name))
        throw Error("The name '" + name + "' is not a plain file name");
    return name;
}

std::string urlSegment(const std::string& name)
{
    return percentEncode(ensurePlainName(name));
}

} // namespace lunko
