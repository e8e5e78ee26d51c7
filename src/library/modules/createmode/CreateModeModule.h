#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The Varer Irurozo. An edition adds the themes, their menus, the figures and the screens' assets.
class CreateModeModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
