/*
 * Holds the checks that need no template. Each returns silently when its condition holds, and
 * otherwise ends in fail(), which chooses the message and throws.
 */
#include "library/util/Ensure.h"

#include "runtime/core/Error.h"

namespace lunko {

void Ensure::isTrue(bool value, std::string_view message)
{
    if (!value)
        fail(message, "False value was not expected");
}

void Ensure::isFalse(bool value, std::string_view message)
{
    if (value)
        fail(message, "The value should be false");
}

void Ensure::stringHasValue(const std::optional<std::string>& stringToCheck, std::string_view message)
{
    // An absent string and an empty one fail alike; one of spaces passes.
    if (!stringToCheck || stringToCheck->empty())
        fail(message, "The string should be not null nor empty string");
}

void Ensure::isNotZero(double value, std::string_view message)
{
    if (value == 0)
        fail(message, "The value should not be zero");
}

void Ensure::isZero(double value, std::string_view message)
{
    if (value != 0)
        fail(message, "The value should be zero");
}

void Ensure::isGreaterThanZero(double value, std::string_view message)
{
    if (value <= 0)
        fail(message, "The value should be greater than zero, it is " + toText(value));
}

void Ensure::isNotGreaterThan(double valueToCheck, double checkAgainst, std::string_view message)
{
    // Equal values pass: 5 against 5 is accepted, while 5.5 against 5 throws.
    if (valueToCheck > checkAgainst)
        fail(message, substitute("The value {0} should not be greater than the value {1}", valueToCheck, checkAgainst));
}

void Ensure::fail(std::string_view message, std::string_view defaultMessage)
{
    // The text is copied because a default built with substitute() is a temporary, gone once the
    // exception has left the calling check.
    throw Error(std::string(message.empty() ? defaultMessage : message));
}

} // namespace lunko
