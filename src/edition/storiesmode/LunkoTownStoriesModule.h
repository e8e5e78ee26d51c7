#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The edition's stories and their art.
class LunkoTownStoriesModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
