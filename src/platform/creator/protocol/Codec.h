/*
 * Encodes, decodes and prints messages without code for each message type. M::fields calls a
 * visitor with the number, name and member of the fields, and the member's C++ type decides at
 * compile time how it is treated. Nested messages go through the same functions again. Fields that
 * a type does not know are kept as encoded bytes while decoding and written back by encode, so
 * they survive a round trip.
 */
#pragma once

#include "platform/creator/protocol/Messages.h"
#include "platform/creator/protocol/Wire.h"

#include <concepts>
#include <set>
#include <span>

namespace lunko::protocol {

// Declared ahead of the helpers, since those call these functions for nested messages and are
// called by them in turn.
template <std::derived_from<Message> M>
Bytes encode(const M& message);

/// Fields may come in any order, and a required one that is missing keeps its empty value. Throws BadDataFormat, also
/// for a field that comes twice without being repeated.
template <std::derived_from<Message> M>
M decode(std::string_view bytes);

/// Its known fields in the text format of Protocol Buffers.
template <std::derived_from<Message> M>
std::string toTextFormat(const M& message, const std::string& indent = {});

namespace detail {

template <class T>
constexpr bool IS_OPTIONAL = false;
template <class T>
constexpr bool IS_OPTIONAL<std::optional<T>> = true;
template <class T>
constexpr bool IS_REPEATED = false;
template <class T>
constexpr bool IS_REPEATED<std::vector<T>> = true;

/// What a member holds: always one value when required, otherwise any number.
template <class T>
auto valuesOf(const T& member)
{
    // An optional without a value gives an empty span, so nothing is written for it, whereas a
    // required member is written even when it is 0 or empty. The span points into the member,
    // which must outlive it.
    if constexpr (IS_OPTIONAL<T>)
        return std::span(member ? &*member : nullptr, member ? 1 : 0);
    else if constexpr (IS_REPEATED<T>)
        return std::span(member);
    else
        return std::span(&member, 1);
}

template <class T>
void write(Bytes& output, int number, const T& value)
{
    // A nested message is encoded completely first and then written as one field of bytes.
    if constexpr (std::derived_from<T, Message>)
        writeField(output, number, encode(value));
    else if constexpr (std::is_enum_v<T>)
        writeField(output, number, static_cast<std::int32_t>(value));
    else
        writeField(output, number, value);
}

// Stores one field in its member. Numbers and enumerators keep the low 32 bits of the varint,
// which restores a negative number that was sign-extended to 64 bits.
template <class T>
void read(const WireField& field, T& member)
{
    // Creates the value first and reads into it by the rules for its own type; a repeated member
    // thus grows by one element for each field.
    if constexpr (IS_OPTIONAL<T>)
        read(field, member.emplace(typename T::value_type()));
    else if constexpr (IS_REPEATED<T>)
        read(field, member.emplace_back());
    else if constexpr (std::derived_from<T, Message>)
        member = decode<T>(field.asBytes());
    else if constexpr (std::same_as<T, std::string>)
        member = field.asBytes();
    else if constexpr (std::same_as<T, double>)
        member = field.asDouble();
    else if constexpr (std::same_as<T, bool>)
        member = field.asVarint() != 0;
    else
        member = static_cast<T>(static_cast<std::int32_t>(field.asVarint()));
}

std::string quotedText(std::string_view text);
std::string numberText(double number);
std::string enumeratorText(std::int32_t number, const std::vector<std::string_view>& names);

/// What follows the field's name on its line.
template <class T>
std::string valueText(const T& value, const std::string& indent)
{
    // The nested fields move in by two spaces, and the closing brace returns to the indent of the
    // field's name.
    if constexpr (std::derived_from<T, Message>)
        return " {\n" + toTextFormat(value, indent + "  ") + indent + "}";
    else if constexpr (std::is_enum_v<T>)
        return ": " + enumeratorText(static_cast<std::int32_t>(value), namesOf(value));
    else if constexpr (std::same_as<T, std::string>)
        return ": " + quotedText(value);
    else if constexpr (std::same_as<T, bool>)
        return value ? ": true" : ": false";
    else
        return ": " + numberText(value);
}

} // namespace detail

template <std::derived_from<Message> M>
Bytes encode(const M& message)
{
    Bytes output;
    M::fields(message, [&](int number, std::string_view, const auto& member) {
        for (const auto& value : detail::valuesOf(member))
            detail::write(output, number, value);
    });
    // Unknown fields follow the known ones, wherever they stood in the decoded input.
    return output + message.unknownFields;
}

template <std::derived_from<Message> M>
M decode(std::string_view bytes)
{
    M message;
    std::set<int> knownNumbersSeen;
    while (!bytes.empty()) {
        // Takes the field off the front of the bytes, which is what ends the loop.
        const WireField field = WireField::take(bytes);
        M::fields(message, [&]<class T>(int number, std::string_view name, T& member) {
            if (number != field.number())
                return;
            // The number is recorded for repeated fields too, because the check after the walk
            // relies on it to tell known from unknown.
            if (!knownNumbersSeen.insert(number).second && !detail::IS_REPEATED<T>)
                throw BadDataFormat(std::string(M::NAME) + "." + std::string(name) + " cannot be set twice.");
            detail::read(field, member);
        });
        // No member had this number, so the field is kept just as it was encoded.
        if (!knownNumbersSeen.contains(field.number()))
            message.unknownFields += field.encoded();
    }
    return message;
}

template <std::derived_from<Message> M>
std::string toTextFormat(const M& message, const std::string& indent)
{
    std::string text;
    M::fields(message, [&](int, std::string_view name, const auto& member) {
        // A repeated field gets an entry for each element, such as "id: 1" and "id: 2", and an
        // empty optional gets none.
        for (const auto& value : detail::valuesOf(member))
            text += indent + std::string(name) + detail::valueText(value, indent) + "\n";
    });
    return text;
}

} // namespace lunko::protocol
