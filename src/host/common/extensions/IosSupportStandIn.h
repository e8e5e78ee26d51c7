#pragma once

#include "host/common/extensions/StandIn.h"
#include "runtime/BuildSettings.h"

namespace lunko::host {

/// The iOS support extension. Away from iOS there is nothing to work around, so it only logs what it is asked to do.
class IosSupportStandIn final : public StandIn {
public:
    static constexpr const char* IDENTIFIER = build::IOS_SUPPORT_EXTENSION_ID;

    IosSupportStandIn()
    {
        offer("isSupported", [] { return true; });
        for (const char* function : {"doWorkaround", "fireMemoryWarning"}) {
            offer(function, [this, function] {
                postStatus("LOGGING", function);
                return true;
            });
        }
    }
};

} // namespace lunko::host
