#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

// The application installs one of the two, by its toy type. Each binds the toy manager and the analytics service.

/// For devices with a Bluetooth board.
class ToyTypeBLEModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

/// For desktops, where the board is on the screen.
class ToyTypeSimulatorModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
