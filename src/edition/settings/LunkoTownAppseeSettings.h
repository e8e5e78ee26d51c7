/*
 * Picks the analytics key by build on every call, so that debug sessions use a key of their own.
 */
#pragma once

#include "library/dependencies/analytics/AppseeAnalyticsService.h"
#include "library/settingsandservices/SystemConfig.h"
#include "runtime/BuildSettings.h"

namespace lunko {

class LunkoTownAppseeSettings final : public IAppseeSettings {
public:
    std::string APIKey() const override
    {
        return SystemConfig::isTargetDebug() ? build::ANALYTICS_DEBUG_KEY : build::ANALYTICS_KEY;
    }
};

} // namespace lunko
