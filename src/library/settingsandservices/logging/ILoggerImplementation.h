#pragma once

#include "runtime/core/Object.h"

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace lunko {

/// Where log entries go. Logging never fails.
class ILoggerImplementation : public virtual Object {
public:
    virtual void log(const std::type_info& owner, std::string_view level, std::string_view message,
                     std::span<const std::string> arguments) = 0;
    /// An empty subject stands for the default one.
    virtual void sendEmail(const std::string& subject) = 0;
};

} // namespace lunko
