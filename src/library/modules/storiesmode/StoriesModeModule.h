#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The Story Teller.
class StoriesModeModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
