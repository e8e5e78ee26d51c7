#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"

namespace lunko {

/// For desktop systems, which have no analytics extension.
class NoopAnalyticsService final : public IAnalyticsService {
public:
    void openScreen(const std::string&) override {}
    void addEvent(const std::string&, const AnalyticsProperties& = {}) override {}
    void addDevelopmentEvent(const std::string&, const AnalyticsProperties& = {}) {}
    void setBoardSerialNumberAsUserId(const std::string&) override {}
};

} // namespace lunko
