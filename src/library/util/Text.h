#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace lunko {

/// The shortest decimal form that reads back as the same number; a whole number has no decimal point.
std::string numberToText(double number);

/// The text form of a value: a text, a number, a flag, an object with `toString()`, or an optional or a pointer to one
/// of these ("null" when empty).
template <class T>
std::string toText(const T& value)
{
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::same_as<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::integral<T>)
        return std::to_string(value);
    else if constexpr (std::floating_point<T>)
        return numberToText(value);
    else if constexpr (requires { value.toString(); })
        return value.toString();
    else
        return value ? toText(*value) : "null";
}

/// Replaces "{0}", "{1}" and so on by the arguments. A placeholder without an argument stays, and what an argument
/// brings in is not looked at again.
std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> arguments);

/// `fillPlaceholders` with the text forms of the values.
template <class... Values>
std::string substitute(std::string_view pattern, const Values&... values)
{
    return fillPlaceholders(pattern, std::array<std::string, sizeof...(Values)>{toText(values)...});
}

} // namespace lunko
