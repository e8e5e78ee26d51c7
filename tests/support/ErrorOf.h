#pragma once

#include <exception>
#include <string>

namespace lunko::testing {

/// The message of the error that the action throws, or "no error".
std::string errorOf(auto action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

} // namespace lunko::testing
