#pragma once

#include "library/settingsandservices/logging/ILoggerImplementation.h"

namespace lunko {

/// Logs to the console.
class TraceLogger final : public ILoggerImplementation {
public:
    void log(const std::type_info& owner, std::string_view level, std::string_view message,
             std::span<const std::string> arguments) override;
    /// Throws: there is no file to mail.
    void sendEmail(const std::string& subject) override;
};

} // namespace lunko
