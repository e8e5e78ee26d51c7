#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// Coordinates, sound playback, and the buttons and screens that the modes share.
class ToolkitModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
