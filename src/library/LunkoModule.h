#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The services and screens of the library, feature by feature.
class LunkoModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
