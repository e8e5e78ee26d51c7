#include "library/settingsandservices/facebook/Facebook.h"

#include "library/util/Ensure.h"

namespace lunko {
namespace {

constexpr const char* PUBLISH_PERMISSION = "publish_actions";

FacebookUser userOf(const FacebookExtension::Profile& profile, std::string accessToken)
{
    const std::size_t blank = profile.name.find(' ');
    return {.id = profile.id,
            .firstName = profile.name.substr(0, blank),
            .lastName = blank == std::string::npos ? "" : profile.name.substr(blank + 1),
            .username = profile.name,
            .gender = profile.gender,
            .locale = profile.locationName,
            .accessToken = std::move(accessToken)};
}

} // namespace

Facebook::Facebook(Ref<ILunkoService> lunkoService, Ref<IFacebookSettings> settings)
    : _lunkoService(std::move(lunkoService)), _settings(std::move(settings)), _extension(FacebookExtension::instance())
{
    if (!_extension)
        return;
    _extension->loggedIn.add({this, [this] { _facebookLoginSuccessEvent.invoke(); }});
    _extension->requestAnswered.add({this, &Facebook::onProfile});
    _extension->publishPermissionsUpdated.add({this, &Facebook::onPublishPermissionsUpdated});
    for (auto* failed : {&_extension->loginFailed, &_extension->requestFailed, &_extension->publishPermissionsFailed})
        failed->add({this, [this] { _facebookFailureEvent.invoke(); }});
}

void Facebook::initFacebook()
{
    if (isSupported())
        _extension->init(_settings->facebookAppId(), "");
}

void Facebook::authorize()
{
    if (isAuthenticated())
        _facebookLoginSuccessEvent.invoke();
    else if (isSupported())
        _extension->login();
}

void Facebook::publishAccess()
{
    if (isPublishPermissionGranted())
        _publishPermissionsConfirmedEvent.invoke();
    else
        extension().requestPublishPermission(PUBLISH_PERMISSION);
}

void Facebook::updateToken()
{
    _isCancelled = false;
    extension().requestOwnProfile();
}

void Facebook::cancelRequest()
{
    removeTokenHandlers();
    _isCancelled = true;
}

bool Facebook::isAuthenticated() const
{
    return isSupported() && _extension->isLoggedIn();
}

bool Facebook::isPublishPermissionGranted() const
{
    return isSupported() && _extension->isPermissionGranted(PUBLISH_PERMISSION);
}

FacebookExtension& Facebook::extension() const
{
    Ensure::isNotNull(_extension, "The social-network extension is not supported on this platform");
    return *_extension;
}

void Facebook::onPublishPermissionsUpdated()
{
    (isPublishPermissionGranted() ? _publishPermissionsConfirmedEvent : _facebookFailureEvent).invoke();
}

void Facebook::onProfile(const FacebookExtension::Profile& profile)
{
    if (_isCancelled)
        return;
    _facebookUser = userOf(profile, _extension->accessToken());
    _lunkoService->tokenUpdateCompleteEvent().set({this, [this] { endTokenUpload(_tokenUpdatedEvent); }});
    _lunkoService->tokenUploadFailedEvent().set({this, [this] { endTokenUpload(_facebookFailureEvent); }});
    _lunkoService->uploadShortTermToken(_facebookUser->accessToken, _facebookUser->id, _facebookUser->firstName);
}

void Facebook::endTokenUpload(SingleEvent<>& result)
{
    removeTokenHandlers();
    result.invoke();
}

void Facebook::removeTokenHandlers()
{
    _lunkoService->tokenUpdateCompleteEvent().remove();
    _lunkoService->tokenUploadFailedEvent().remove();
}

} // namespace lunko
