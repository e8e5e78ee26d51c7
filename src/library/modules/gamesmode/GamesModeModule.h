#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The Game Player's frame. An edition adds its assets, its games table and its games.
class GamesModeModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
