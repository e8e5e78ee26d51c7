#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// What the LunkoTown edition gives the library: its board, settings, art and games.
class LunkoTownModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
