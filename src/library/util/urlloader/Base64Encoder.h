#pragma once

#include "runtime/core/Units.h"

#include <string_view>

namespace lunko {

/// The text with one byte for each of its UTF-16 code units, the low one: how HTTP headers are written.
Bytes lowBytesOf(std::string_view utf8);

/// Base64 of RFC 4648. Every call ends its range with a whole, padded group, while the line runs on across calls.
class Base64Encoder {
public:
    static constexpr char newLine = '\n';
    static constexpr int LINE_LENGTH = 76;

    /// Whether a line break follows every LINE_LENGTH characters.
    bool insertNewLines = true;

    /// Takes each character as one byte. A length of 0 means all the rest, and a range is cut at the end.
    void encode(std::string_view text, std::size_t offset = 0, std::size_t length = 0);
    void encodeUTFBytes(std::string_view text) { encodeBytes(text); }
    void encodeBytes(std::string_view bytes, std::size_t offset = 0, std::size_t length = 0);

    /// Takes out the output so far; the line goes on.
    std::string drain();
    /// Takes out the output, and resets.
    std::string flush();
    std::string toString() { return flush(); }
    void reset();

private:
    void encodeGroup(std::string_view group);

    std::string _output;
    int _lineLength = 0;
};

} // namespace lunko
