/*
 * Closes owned descriptors and words system errors.
 */
#include "host/common/Descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace lunko::host {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    // The old descriptor leaves with this temporary, which closes it. Assigning an object to
    // itself keeps its value.
    Descriptor incoming(std::move(other));
    std::swap(_value, incoming._value);
    return *this;
}

Descriptor::~Descriptor()
{
    if (_value >= 0)
        close(_value);
}

std::string describeLastError(std::string_view what)
{
    // Read first, before building the string can change errno.
    const std::string reason = std::generic_category().message(errno);
    return std::string(what) + ": " + reason;
}

} // namespace lunko::host
