#pragma once

#include "library/events/GpuContextSingleEvent.h"
#include "library/settingsandservices/facebook/FacebookExtension.h"
#include "library/settingsandservices/facebook/FacebookUser.h"
#include "library/settingsandservices/lunkoservice/LunkoService.h"

namespace lunko {

class IFacebookSettings : public virtual Object {
public:
    virtual std::string facebookAppId() const = 0;
    virtual bool isFacebookSupported() const = 0;
};

/// The social network on which created stories are shared. A result that comes in the background waits until the
/// screens can draw again. Where the edition or the device does not support it, nobody is ever logged in.
class IFacebook : public virtual Object {
public:
    /// Logs in, unless the user is logged in already. A login that the user cancels raises nothing.
    virtual void authorize() = 0;
    virtual SingleEvent<>& facebookLoginSuccessEvent() = 0;
    virtual SingleEvent<>& tokenUpdatedEvent() = 0;
    /// Stands for every failure: of the login, the permission, the profile request and the token's upload.
    virtual SingleEvent<>& facebookFailureEvent() = 0;
    /// Logged in, and allowed to publish.
    virtual bool isFacebookConnected() const = 0;
    virtual SingleEvent<>& publishPermissionsConfirmedEvent() = 0;

    /// Once, at the start.
    virtual void initFacebook() = 0;
    /// After a login: asks for the permission to publish, unless it is granted already.
    virtual void publishAccess() = 0;
    /// After a login: fetches the user's profile, and hands the access token to the child-content service.
    virtual void updateToken() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual bool isPublishPermissionGranted() const = 0;
    /// Ignores what is still to come of `updateToken`.
    virtual void cancelRequest() = 0;
    /// None until a profile has come.
    virtual const std::optional<FacebookUser>& facebookUser() const = 0;
};

class Facebook final : public IFacebook {
public:
    Facebook(Ref<ILunkoService> lunkoService, Ref<IFacebookSettings> settings);

    void initFacebook() override;
    void authorize() override;
    void publishAccess() override;
    void updateToken() override;
    void cancelRequest() override;

    bool isAuthenticated() const override;
    bool isPublishPermissionGranted() const override;
    bool isFacebookConnected() const override { return isAuthenticated() && isPublishPermissionGranted(); }
    const std::optional<FacebookUser>& facebookUser() const override { return _facebookUser; }

    SingleEvent<>& facebookLoginSuccessEvent() override { return _facebookLoginSuccessEvent; }
    SingleEvent<>& tokenUpdatedEvent() override { return _tokenUpdatedEvent; }
    SingleEvent<>& facebookFailureEvent() override { return _facebookFailureEvent; }
    SingleEvent<>& publishPermissionsConfirmedEvent() override { return _publishPermissionsConfirmedEvent; }

private:
    bool isSupported() const { return _extension && _settings->isFacebookSupported(); }
    FacebookExtension& extension() const;

    void onPublishPermissionsUpdated();
    void onProfile(const FacebookExtension::Profile& profile);
    void endTokenUpload(SingleEvent<>& result);
    void removeTokenHandlers();

    Ref<ILunkoService> _lunkoService;
    Ref<IFacebookSettings> _settings;
    Ref<FacebookExtension> _extension;
    bool _isCancelled = false;
    std::optional<FacebookUser> _facebookUser;

    GpuContextSingleEvent<> _facebookLoginSuccessEvent;
    GpuContextSingleEvent<> _tokenUpdatedEvent;
    GpuContextSingleEvent<> _facebookFailureEvent;
    GpuContextSingleEvent<> _publishPermissionsConfirmedEvent;
};

} // namespace lunko
