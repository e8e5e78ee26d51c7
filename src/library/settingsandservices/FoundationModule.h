#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The services that everything else stands on. Whoever implements IBoardInfoTracker and IContentVersionManager binds
/// them, and the toy type's module binds IAnalyticsService.
class FoundationModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
