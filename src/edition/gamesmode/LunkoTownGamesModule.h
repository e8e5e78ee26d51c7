#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The Game Player's assets, its games table, and the four games.
class LunkoTownGamesModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
