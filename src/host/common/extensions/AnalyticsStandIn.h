#pragma once

#include "host/common/extensions/StandIn.h"

namespace lunko::host {

/// The session-analytics extension. Nothing leaves the device: reports go to the console and to whoever observes the
/// system.
class AnalyticsStandIn final : public StandIn {
public:
    static constexpr const char* IDENTIFIER = "com.orvix.analytics";

    AnalyticsStandIn();

private:
    void writeConsole(std::string_view kind, const std::string& text) const;

    bool _isStarted = false;
};

} // namespace lunko::host
