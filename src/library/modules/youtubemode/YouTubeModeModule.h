#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The Video Room and its client of the web API. The edition gives the assets.
class YouTubeModeModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
