#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The edition's settings for the services of FoundationModule: languages, social network and analytics.
class LunkoTownSettingsModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
