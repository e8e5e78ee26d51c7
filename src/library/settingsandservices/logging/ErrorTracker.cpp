/*
 * Brings thrown values and exceptions into one form and passes them to track, which logs first and
 * then decides whether to report further. That decision rests on the time and id of the previous
 * error, which isRepeat replaces as it compares them.
 */
#include "library/settingsandservices/logging/ErrorTracker.h"

#include "library/settingsandservices/SystemConfig.h"
#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

constexpr int REPEAT_WINDOW_MS = 2000;

const auto LOGGER = LogManager::getLogger<ErrorTracker>();

/// An exception carries no stack trace, so its class stands in that place.
std::string describe(const UncaughtError& error)
{
    return error.isErrorObject ? error.message + "\n\n" + error.name : error.message;
}

void logError(const std::string& description)
{
    LOGGER.error("UNCAUGHT ERROR {0}", description);
}

} // namespace

void ErrorTracker::logUntrackedError(const UncaughtError& error)
{
    logError(describe(error));
}

// The initial time is read through the member, since the parameter has been moved from by then.
// This needs _clock to stay declared before _lastErrorTime.
ErrorTracker::ErrorTracker(Ref<IBoardInfoTracker> boardInfoTracker, Ref<IAnalyticsService> analyticsService,
                           Ref<IClock> clock)
    : _boardInfoTracker(std::move(boardInfoTracker)), _analyticsService(std::move(analyticsService)),
      _clock(std::move(clock)), _lastErrorTime(_clock->getCurrentTime())
{}

void ErrorTracker::trackUnknownError(const std::string& value, const std::string& errorId, int width, int height)
{
    track(value, value, errorId, width, height);
}

void ErrorTracker::trackUncaughtError(const UncaughtError& error, int width, int height)
{
    track(error.message, describe(error), toText(error.id), width, height);
}

void ErrorTracker::track(const std::string& message, const std::string& description, const std::string& errorId,
                         int width, int height)
{
    // Logging comes before the repeat check so that repeats are logged too, and before the mail so
    // that the mailed log can include this error.
    logError(description);
    if (isRepeat(errorId))
        return;

    _analyticsService->addEvent("Error", {{"errorText", message}, {"ErrorID", errorId}});
    LogManager::sendEmail(mailSubject(errorId));
    if (SystemConfig::isTargetDebug())
        _errorTextBox.append(description, width, height);
}

bool ErrorTracker::isRepeat(const std::string& errorId)
{
    // Time and id are replaced even for a repeat, so the window slides: the same id at 0, 1500 and
    // 3000 ms is reported only once. A gap of exactly 2000 ms is no repeat. Keep the two exchanges
    // in separate statements; joined by &&, the second would be skipped whenever the first is
    // false.
    const int now = _clock->getCurrentTime();
    const bool isSoon = now - std::exchange(_lastErrorTime, now) < REPEAT_WINDOW_MS;
    const bool isSame = std::exchange(_lastErrorId, errorId) == errorId;
    return isSoon && isSame;
}

std::string ErrorTracker::mailSubject(const std::string& errorId) const
{
    const char* mode = SystemConfig::isTargetDebug() ? "DEBUG" : "PRODUCTION";
    const std::optional<std::string> board = _boardInfoTracker->boardSerialNumber();
    return substitute(board ? LOG_EMAIL_SUBJECT_TEMPLATE_WITH_BID : LOG_EMAIL_SUBJECT_TEMPLATE, mode, errorId, board);
}

} // namespace lunko
