#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The story-sharing flow. The edition binds `IFacebookLoginAssets`.
class CreateFacebookModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
