#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The tutorial mode and its scenes. The edition binds their assets.
class TutorialModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
