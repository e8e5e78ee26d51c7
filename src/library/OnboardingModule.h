#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The first-run flow with its screens, and the connection-lost mode. The edition supplies the splash's assets.
class OnboardingModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
