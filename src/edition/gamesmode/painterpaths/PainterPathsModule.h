/*
 * Declares the module that registers the game's implementations with an injector.
 */
#pragma once

#include "runtime/inject/Injector.h"

namespace lunko::painterpaths {

class PainterPathsModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko::painterpaths
