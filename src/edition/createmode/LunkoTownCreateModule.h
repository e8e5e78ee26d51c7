#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The Varer Irurozo's themes, figures and assets.
class LunkoTownCreateModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
