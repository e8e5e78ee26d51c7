/*
 * Hands each entry to a console logger and a file logger in turn, and leaves mail to the file
 * logger alone.
 */
#pragma once

#include "library/settingsandservices/logging/FileLogger.h"
#include "library/settingsandservices/logging/TraceLogger.h"

namespace lunko {

/// Logs to the console and to a file of the application's storage.
class FileTraceLogger final : public ILoggerImplementation {
public:
    explicit FileTraceLogger(std::string filePath)
        : _traceLogger(make<TraceLogger>()), _fileLogger(make<FileLogger>(std::move(filePath)))
    {}

    void log(const std::type_info& owner, std::string_view level, std::string_view message,
             std::span<const std::string> arguments) override
    {
        // The console comes first and does not depend on the file: entries that the file logger
        // drops while its file is closed still go there.
        _traceLogger->log(owner, level, message, arguments);
        _fileLogger->log(owner, level, message, arguments);
    }

    void sendEmail(const std::string& subject) override { _fileLogger->sendEmail(subject); }

private:
    Ref<TraceLogger> _traceLogger;
    Ref<FileLogger> _fileLogger;
};

} // namespace lunko
