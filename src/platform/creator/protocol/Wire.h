#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/Units.h"

#include <cstdint>
#include <string_view>

/// Single fields in the binary encoding of Protocol Buffers.
namespace lunko::protocol {

/// What was received is not a message, or not the one expected.
class BadDataFormat : public Error {
public:
    explicit BadDataFormat(const std::string& problem) : Error("Bad data format: " + problem) {}
};

void writeField(Bytes& output, int number, std::string_view value);
void writeField(Bytes& output, int number, double value);
void writeField(Bytes& output, int number, std::int32_t value);
void writeField(Bytes& output, int number, bool value);

/// One field of an encoded message. Reading it as a type that its wire type cannot hold throws.
class WireField {
public:
    /// Takes the first field off the bytes, or throws when they do not begin with a whole one.
    static WireField take(std::string_view& message);

    int number() const { return _number; }
    /// With its key.
    std::string_view encoded() const { return _encoded; }

    std::string_view asBytes() const;
    double asDouble() const;
    std::uint64_t asVarint() const;

private:
    WireField(int number, std::string_view encoded) : _number(number), _encoded(encoded) {}

    int _number;
    std::string_view _encoded;
};

} // namespace lunko::protocol
