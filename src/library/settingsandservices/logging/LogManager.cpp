/*
 * Sends each log entry to the back-end that is current at the moment of the call, so proxies made
 * before setLogger follow the change.
 */
#include "library/settingsandservices/logging/LogManager.h"

#include "library/settingsandservices/logging/TraceLogger.h"
#include "runtime/Runtime.h"

namespace lunko {
namespace {

struct LogBackEnd {
    Ref<ILoggerImplementation> current = make<TraceLogger>();
};

} // namespace

void LoggerProxy::log(std::string_view level, std::string_view message, std::span<const std::string> arguments) const
{
    // Looked up at each entry, so a proxy made as a constant needs no runtime yet.
    LogManager::logger()->log(*_owner, level, message, arguments);
}

Ref<ILoggerImplementation> LogManager::logger()
{
    return runtime().perRun<LogBackEnd>().current;
}

void LogManager::setLogger(Ref<ILoggerImplementation> logger)
{
    runtime().perRun<LogBackEnd>().current = std::move(logger);
}

void LogManager::sendEmail(const std::string& subject)
{
    logger()->sendEmail(subject);
}

} // namespace lunko
