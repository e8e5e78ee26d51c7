#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The main switcher's parts: main menu, toolbar, mode indicators, board guides, device and debugging.
class ShellModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
