#pragma once

#include "library/events/SingleEvent.h"
#include "library/util/manager/File.h"

namespace lunko {

/// Mails the log to the developers through the mail service's web API, without waiting for the answer. A failure, such
/// as a device without the service's key, shows on the console only. An empty subject stands for the default one.
class LoggerEmail final : public virtual Object {
public:
    static constexpr const char* DEFAULT_EMAIL_SUBJECT = "Lunko ERROR Occurred";
    static constexpr const char* DEFAULT_EMAIL_TEXT_STRING_FORMAT = "Version: {0}.\nTimestamp: {1}.";

    /// Has read the whole file when it returns.
    void sendEmailWithFile(const FileHandle& logFile, const std::string& subject = {});
    void sendEmailWithText(const std::string& text, const std::string& subject = {});

    /// Raised once the file has been read, and again on every failure.
    SingleEvent<>& finishedReadingFile() { return _finishedReadingFile; }

private:
    void send(const std::string& subject, const std::string& text, const FileHandle* attachment);
    void onFailure(const std::string& reason);

    SingleEvent<> _finishedReadingFile;
};

} // namespace lunko
