#pragma once

#include "library/settingsandservices/logging/ILoggerImplementation.h"
#include "library/settingsandservices/logging/LoggerEmail.h"

#include <optional>

namespace lunko {

/// Logs to a file of the application's storage, which it empties first. While the file cannot be written, entries are
/// dropped, and the console says so once.
class FileLogger final : public ILoggerImplementation {
public:
    explicit FileLogger(std::string filePath);

    void log(const std::type_info& owner, std::string_view level, std::string_view message,
             std::span<const std::string> arguments) override;
    /// Later entries continue the same file.
    void sendEmail(const std::string& subject) override;

private:
    void open(FileStream::Mode mode);
    void giveUp(const std::exception& error);

    FileHandle _file;
    std::optional<FileStream> _stream;
    Ref<LoggerEmail> _email = make<LoggerEmail>();
};

} // namespace lunko
