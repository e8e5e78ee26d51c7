/*
 * Declares the module that configures the injector for this game mode.
 */
#pragma once

#include "runtime/inject/Injector.h"

namespace lunko::catchme {

class CatchMeModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko::catchme
