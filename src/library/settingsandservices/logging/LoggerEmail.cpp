/*
 * Composes a mail and posts it as a multipart form to the mail service's web API. Both public
 * senders start the text with the version and time and meet in one private method, whose last step
 * begins the load. What is thrown while the request is built and what the loader reports later
 * through its error events take the same route, a console line and the finished event.
 */
#include "library/settingsandservices/logging/LoggerEmail.h"

#include "library/settingsandservices/SystemConfig.h"
#include "library/settingsandservices/logging/LocalTime.h"
#include "library/util/Text.h"
#include "library/util/urlloader/MultipartURLLoader.h"
#include "runtime/BuildSettings.h"
#include "runtime/Runtime.h"

#include <exception>

namespace lunko {
namespace {

constexpr const char* MAILGUN_URL = "{0}/v2/{1}/messages";
constexpr const char* MAILGUN_FROM_EMAIL = "Mailgun Sandbox <{0}>";
constexpr const char* RECEIVER_TO_EMAIL = "Lunko Logger <{0}>";

/// Empty on a device that was given no key.
std::string credentials()
{
    // The user name and the key are parted by a colon: the key "abc" gives "api:abc".
    const std::optional<std::string>& key = runtime().device().mailApiKey;
    return key ? "api:" + *key : "";
}

std::string defaultText()
{
    return substitute(LoggerEmail::DEFAULT_EMAIL_TEXT_STRING_FORMAT, SystemConfig::appVersion(),
                      formatLocalTime(DateTimeStyle::Short));
}

} // namespace

void LoggerEmail::sendEmailWithFile(const FileHandle& logFile, const std::string& subject)
{
    send(subject, defaultText(), &logFile);
}

void LoggerEmail::sendEmailWithText(const std::string& text, const std::string& subject)
{
    send(subject, defaultText() + "\n" + text, nullptr);
}

void LoggerEmail::send(const std::string& subject, const std::string& text, const FileHandle* attachment)
{
    try {
        const auto request = make<MultipartURLLoader>();
        request->setUserCredentials(credentials());
        request->addVariable("from", substitute(MAILGUN_FROM_EMAIL, build::LOG_MAIL_SENDER));
        request->addVariable("to", substitute(RECEIVER_TO_EMAIL, build::LOG_MAIL_RECEIVER));
        request->addVariable("subject", subject.empty() ? DEFAULT_EMAIL_SUBJECT : subject);
        request->addVariable("text", text);
        if (attachment) {
            const std::string& path = attachment->path;
            // "logs/today.txt" is attached as "today.txt". Without a slash rfind gives npos, and
            // npos + 1 wraps to 0, so the whole path is the name.
            request->addFile(attachment->storage.read(path), path.substr(path.rfind('/') + 1), "attachment");
            // Raised before the load begins: the content has been read, so listeners need not wait
            // for the sending.
            _finishedReadingFile.invoke();
        }
        for (auto* failed : {&request->ioError, &request->securityError})
            failed->add({this, [this](const HttpFailure& failure) { onFailure(failure.text); }});
        request->load(substitute(MAILGUN_URL, runtime().device().deployment.logMailUrl, build::LOG_MAIL_DOMAIN));
    } catch (const std::exception& error) {
        onFailure(error.what());
    }
}

void LoggerEmail::onFailure(const std::string& reason)
{
    runtime().writeConsole("Failed to send log. " + reason);
    // When reading the file throws, this is the only time the event is raised, and it keeps a
    // listener from waiting for ever.
    _finishedReadingFile.invoke();
}

} // namespace lunko
