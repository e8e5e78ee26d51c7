/*
 * Writes each log entry as one line on the console and refuses to mail.
 */
#include "library/settingsandservices/logging/TraceLogger.h"

#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/core/TypeName.h"

namespace lunko {

void TraceLogger::log(const std::type_info& owner, std::string_view level, std::string_view message,
                      std::span<const std::string> arguments)
{
    // The message is filled before it enters the line: "Sent {0}" with "5", at DEBUG from Toolbar,
    // gives "DEBUG Toolbar: Sent 5".
    runtime().writeConsole(
        substitute("{0} {1}: {2}\n", level, unqualifiedName(owner), fillPlaceholders(message, arguments)));
}

void TraceLogger::sendEmail(const std::string&)
{
    throw Error("Trace logger does not support sending email");
}

} // namespace lunko
