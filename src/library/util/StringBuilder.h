/*
 * Gathers text piece by piece; toString() copies it and leaves the buffer ready for more.
 */
#pragma once

#include <string>
#include <string_view>

namespace lunko {

struct StringBuilder {
    void add(std::string_view str) { buffer += str; }
    std::string toString() const { return buffer; }

    std::string buffer;
};

} // namespace lunko
