/*
 * Declares the module that binds this game's types for injection.
 */
#pragma once

#include "runtime/inject/Injector.h"

namespace lunko::clouds {

class CloudsModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko::clouds
