/*
 * Names the sounds and texts that the login view attaches to its animations, leaving where they
 * come from to the implementing class.
 */
#pragma once

#include "library/modules/assets/OnDemandAssets.h"

namespace lunko {

class IFacebookLoginAssets : public virtual IOnDemandAssets {
public:
    using Text = std::optional<std::string>;

    virtual Ref<Sound> getEnterSound() = 0;
    virtual Ref<Sound> getExitSound() = 0;
    virtual Ref<Sound> getNotConnectedSound() = 0;
    virtual Ref<Sound> getAlreadyConnectedSound() = 0;
    virtual Ref<Sound> getConnectedSound() = 0;

    // Used both for a login that has just succeeded and for a user who was connected before.
    virtual Text getConnectionSucceededText() const = 0;
    virtual Text getConnectToFacebookText() const = 0;
    virtual Text getPublishPermissionText() const = 0;
    virtual Text getCheckInternetConnectionText() const = 0;
};

} // namespace lunko
