#pragma once

#include <stdexcept>

namespace lunko::tools {

/// A command is malformed, or asks for what a player could not do.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lunko::tools
