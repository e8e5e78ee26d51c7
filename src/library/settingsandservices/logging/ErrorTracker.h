#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/settingsandservices/IBoardInfoTracker.h"
#include "library/settingsandservices/logging/ErrorTextBox.h"
#include "library/util/Clock.h"
#include "runtime/core/Error.h"

namespace lunko {

/// Takes the errors that nothing else caught. The width and height are those of the display.
class IErrorTracker : public virtual Object {
public:
    /// For a thrown value that is no exception.
    virtual void trackUnknownError(const std::string& value, const std::string& errorId, int width, int height) = 0;
    virtual void trackUncaughtError(const UncaughtError& error, int width, int height) = 0;
};

/// Logs every error. Unless it repeats the one just before, also reports it to analytics, mails the log and, in a debug
/// build, shows it.
class ErrorTracker final : public IErrorTracker {
public:
    static constexpr const char* LOG_EMAIL_SUBJECT_TEMPLATE = "Lunko {0} ERROR {1} Occurred";
    static constexpr const char* LOG_EMAIL_SUBJECT_TEMPLATE_WITH_BID = "Lunko {0} ERROR {1} Occurred for {2}";

    /// Only logs, as a tracker would: for an error that comes before there is one.
    static void logUntrackedError(const UncaughtError& error);

    ErrorTracker(Ref<IBoardInfoTracker> boardInfoTracker, Ref<IAnalyticsService> analyticsService, Ref<IClock> clock);

    void trackUnknownError(const std::string& value, const std::string& errorId, int width, int height) override;
    void trackUncaughtError(const UncaughtError& error, int width, int height) override;

private:
    void track(const std::string& message, const std::string& description, const std::string& errorId, int width,
               int height);
    /// Also makes it the last error.
    bool isRepeat(const std::string& errorId);
    std::string mailSubject(const std::string& errorId) const;

    Ref<IBoardInfoTracker> _boardInfoTracker;
    Ref<IAnalyticsService> _analyticsService;
    Ref<IClock> _clock;
    int _lastErrorTime;
    std::string _lastErrorId = "LastErrorID";
    ErrorTextBox _errorTextBox;
};

} // namespace lunko
