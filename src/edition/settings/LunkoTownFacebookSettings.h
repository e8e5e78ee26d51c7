/*
 * Supplies the Facebook app id and reports the feature as supported on every toy type but the
 * simulator.
 */
#pragma once

#include "library/settingsandservices/SystemConfig.h"
#include "library/settingsandservices/facebook/Facebook.h"
#include "runtime/BuildSettings.h"

namespace lunko {

class LunkoTownFacebookSettings final : public IFacebookSettings {
public:
    std::string facebookAppId() const override { return build::FACEBOOK_APP_ID; }
    bool isFacebookSupported() const override { return SystemConfig::toyType() != SystemConfig::TOY_TYPE_SIMULATOR; }
};

} // namespace lunko
