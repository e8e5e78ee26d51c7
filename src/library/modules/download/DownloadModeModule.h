#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The download screen.
class DownloadModeModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
