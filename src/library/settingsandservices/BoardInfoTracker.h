#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/consumerprofilemode/ConsumerProfileTracker.h"
#include "library/settingsandservices/IBoardInfoTracker.h"

namespace lunko {

/// Stores a board that it has not seen before, makes it the analytics user, and tells the mailing list of it.
class BoardInfoTracker final : public IBoardInfoTracker {
public:
    BoardInfoTracker(Ref<IConsumerProfileTracker> profileTracker, Ref<IAnalyticsService> analytics,
                     Ref<ISettings> settings);

    void trackBoardInfo(const std::string& serialNumber) override;
    std::optional<std::string> boardSerialNumber() const override { return _settings->boardSerialNumber(); }

private:
    void onSendSucceeded();
    void onSendFailed();

    Ref<IConsumerProfileTracker> _profileTracker;
    Ref<IAnalyticsService> _analytics;
    Ref<ISettings> _settings;
};

} // namespace lunko
