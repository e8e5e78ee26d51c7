#pragma once

#include "library/util/Text.h"
#include "runtime/core/Object.h"

#include <typeinfo>

namespace lunko {

class ILoggerImplementation;

/// Writes log entries in the name of one class. "{0}", "{1}" and so on in a message stand for the further arguments.
class ILogger {
public:
    void debug(std::string_view message, const auto&... arguments) const;
    void warning(std::string_view message, const auto&... arguments) const;
    void error(std::string_view message, const auto&... arguments) const;

protected:
    ~ILogger() = default;

    virtual void log(std::string_view level, std::string_view message,
                     std::span<const std::string> arguments) const = 0;

private:
    void logValues(std::string_view level, std::string_view message, const auto&... values) const
    {
        log(level, message, std::array<std::string, sizeof...(values)>{toText(values)...});
    }
};

/// A logger that hands each entry to whichever back-end is current. It costs nothing to make or to keep, as a member or
/// as a constant of a source file: `const auto LOGGER = LogManager::getLogger<Toolbar>();`
class LoggerProxy final : public ILogger {
public:
    explicit constexpr LoggerProxy(const std::type_info& owner) : _owner(&owner) {}

private:
    void log(std::string_view level, std::string_view message, std::span<const std::string> arguments) const override;

    const std::type_info* _owner;
};

class LogManager {
public:
    static constexpr std::string_view DEBUG_LEVEL = "DEBUG";
    static constexpr std::string_view WARNING_LEVEL = "WARNING";
    static constexpr std::string_view ERROR_LEVEL = "ERROR";

    static constexpr LoggerProxy getLogger(const std::type_info& owner) { return LoggerProxy(owner); }

    template <class T>
    static constexpr LoggerProxy getLogger()
    {
        return getLogger(typeid(T));
    }

    /// The back-end of this run: the console until another is set.
    static Ref<ILoggerImplementation> logger();
    static void setLogger(Ref<ILoggerImplementation> logger);

    /// Asks the back-end to mail the log; an empty subject stands for the default one.
    static void sendEmail(const std::string& subject = {});
};

void ILogger::debug(std::string_view message, const auto&... arguments) const
{
    logValues(LogManager::DEBUG_LEVEL, message, arguments...);
}

void ILogger::warning(std::string_view message, const auto&... arguments) const
{
    logValues(LogManager::WARNING_LEVEL, message, arguments...);
}

void ILogger::error(std::string_view message, const auto&... arguments) const
{
    logValues(LogManager::ERROR_LEVEL, message, arguments...);
}

} // namespace lunko
