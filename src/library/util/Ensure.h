/*
 * Checks arguments and state, throwing when one does not hold. Those that accept values of many
 * types are templates and so are defined here, while the others take fixed types and are only
 * declared. Both kinds report through fail(), directly or by way of isFalse().
 */
#pragma once

#include "library/util/Text.h"

#include <cstddef>
#include <iterator>

namespace lunko {

/// Assertions on arguments and state. Each throws an Error with the caller's message or, when that is empty, its own.
class Ensure {
public:
    /// For a pointer, a Ref, an optional or a handler.
    static void isNotNull(const auto& value, std::string_view message = {})
    {
        // Only the outer value is tested: an optional that holds false or a null pointer passes.
        if (!value)
            fail(message, "Null value was not expected");
    }

    static void isTrue(bool value, std::string_view message = {});
    static void isFalse(bool value, std::string_view message = {});
    static void stringHasValue(const std::optional<std::string>& stringToCheck, std::string_view message = {});

    static void isNotZero(double value, std::string_view message = {});
    static void isZero(double value, std::string_view message = {});
    static void isGreaterThanZero(double value, std::string_view message = {});
    static void isNotGreaterThan(double valueToCheck, double checkAgainst, std::string_view message = {});

    static void areEqual(const auto& value, const auto& anotherValue, std::string_view message = {})
    {
        // Both types need a form that toText() accepts, even if the check never fails, since the
        // message is compiled in either way.
        if (value != anotherValue)
            fail(message, substitute("The value {0} should be equal to the value {1}", value, anotherValue));
    }

    static void arrayIsNotEmpty(const auto& array)
    {
        isFalse(std::empty(array), "Array must contain at least 1 element");
    }

    static void arraySizeEquals(const auto& array, std::size_t expectedSize)
    {
        // The empty first argument makes fail() use the built text. With 3 expected and 2 found,
        // it reads "Array was expected to have 3 items but it actually has 2".
        if (const std::size_t size = std::size(array); size != expectedSize)
            fail({}, substitute("Array was expected to have {0} items but it actually has {1}", expectedSize, size));
    }

private:
    [[noreturn]] static void fail(std::string_view message, std::string_view defaultMessage);
};

} // namespace lunko
