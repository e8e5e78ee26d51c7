/*
 * Writes entries to one file and lends that file to the mailer. An empty _stream means that the
 * file is closed, and log then drops entries; sendEmail closes it, and the mailer's
 * finishedReadingFile event opens it again. I/O errors from opening and writing end in giveUp.
 */
#include "library/settingsandservices/logging/FileLogger.h"

#include "library/settingsandservices/logging/LocalTime.h"
#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/core/TypeName.h"

namespace lunko {

FileLogger::FileLogger(std::string filePath) : _file{runtime().storage(), std::move(filePath)}
{
    open(FileStream::Mode::Write);
    // Append keeps the entries written before the mail. It also gives a logger that had given up
    // another try.
    _email->finishedReadingFile().set({this, [this] { open(FileStream::Mode::Append); }});
}

void FileLogger::log(const std::type_info& owner, std::string_view level, std::string_view message,
                     std::span<const std::string> arguments)
{
    if (!_stream)
        return;
    try {
        _stream->write(substitute("[{0}] {1} {2}: {3}\n", level, formatLocalTime(DateTimeStyle::Medium),
                                  unqualifiedName(owner), fillPlaceholders(message, arguments)));
    } catch (const IoError& error) {
        giveUp(error);
    }
}

void FileLogger::sendEmail(const std::string& subject)
{
    _stream.reset();
    _email->sendEmailWithFile(_file, subject);
}

void FileLogger::open(FileStream::Mode mode)
{
    try {
        _stream = _file.storage.open(_file.path, mode);
    } catch (const IoError& error) {
        giveUp(error);
    }
}

void FileLogger::giveUp(const std::exception& error)
{
    // With the stream gone, log returns early, so one failure does not bring a console line for
    // each later entry.
    _stream.reset();
    runtime().writeConsole(substitute("The log file cannot be written. {0}", error.what()));
}

} // namespace lunko
