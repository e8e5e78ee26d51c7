/*
 * Leads the user through logging in and then allowing publishing, and keeps in `_state` which of
 * the two comes next. `enterController` picks the starting step and `offerStep` shows it. A press
 * sends the matching request, and the answer arrives through the handlers set on `_facebook`.
 * Success or cancelling first drops those handlers and then lets the view leave; the final event
 * goes out when the view has gone.
 */
#include "library/modules/createmode/facebook/facebooklogin/FacebookLoginViewController.h"

namespace lunko {

FacebookLoginViewController::FacebookLoginViewController(const Ref<IFacebookLoginView>& view, Ref<IFacebook> facebook,
                                                         const Ref<ISoundMixer>& soundMixer)
    : ViewController(view), _view(view), _facebook(std::move(facebook)), _soundManager(soundMixer->newSoundManager())
{
    view->setSoundPlayer(_soundManager->newSoundPlayer());
    view->viewReadyEvent().set({this, &FacebookLoginViewController::onViewReady});
    view->loginButtonUpEvent().set({this, &FacebookLoginViewController::onLoginButtonUp});
    view->cancelButtonUpEvent().set({this, &FacebookLoginViewController::onCancelButtonUp});
    view->failAnimationCompleteEvent().set({this, &FacebookLoginViewController::onFailAnimationComplete});
    view->exitAnimationEndedEvent().set({this, &FacebookLoginViewController::onScreenEnded});
}

void FacebookLoginViewController::enterController()
{
    // The furthest step reached wins. A user who is authenticated but may not publish yet skips
    // the login and starts at the permission step.
    if (_facebook->isFacebookConnected())
        _state = STATE_FACEBOOK_SUCCESS;
    else if (_facebook->isAuthenticated())
        _state = STATE_WAITING_FOR_PUBLISH_PERMISSIONS;
    else
        _state = STATE_WAITING_FOR_FACEBOOK_AUTHENTICATION;
    _view->showLoginView(_state == STATE_FACEBOOK_SUCCESS);
}

void FacebookLoginViewController::onViewReady()
{
    // At every showing, since the share screen uses the failure slot in between.
    _facebook->facebookLoginSuccessEvent().set({this, &FacebookLoginViewController::onLoginSuccess});
    _facebook->facebookFailureEvent().set({this, [this] { _view->failed(); }});
    // The button works from here on, so the result handlers above have to be in place first.
    offerStep();
}

void FacebookLoginViewController::offerStep()
{
    if (_state == STATE_WAITING_FOR_FACEBOOK_AUTHENTICATION)
        _view->switchToConnectToFacebookText();
    else
        _view->switchToPublishPermissionText();
    _view->enableLoginButton();
}

void FacebookLoginViewController::onLoginButtonUp()
{
    // Off while a request is under way, so that a second press cannot send another. `offerStep`
    // turns it on again.
    _view->disableLoginButton();
    if (_state == STATE_WAITING_FOR_FACEBOOK_AUTHENTICATION) {
        _facebook->authorize();
    } else if (_state == STATE_WAITING_FOR_PUBLISH_PERMISSIONS) {
        // Set before the request, so that even an immediate answer finds its handler.
        _facebook->publishPermissionsConfirmedEvent().set({this, &FacebookLoginViewController::onConnected});
        _facebook->publishAccess();
    }
}

void FacebookLoginViewController::onLoginSuccess()
{
    // A login that brings the permission with it ends here. Otherwise the same button comes back
    // for the second step: the first press called `authorize`, the next one calls `publishAccess`.
    if (_facebook->isPublishPermissionGranted())
        return onConnected();
    _state = STATE_WAITING_FOR_PUBLISH_PERMISSIONS;
    offerStep();
}

void FacebookLoginViewController::onConnected()
{
    // The screen is leaving, and a late failure would otherwise start the failure animation over
    // the farewell.
    ignoreResults();
    _state = STATE_FACEBOOK_SUCCESS;
    _view->success();
}

void FacebookLoginViewController::onFailAnimationComplete()
{
    // `_state` is untouched by a failure, so the step that failed is the one offered again.
    _view->idle();
    offerStep();
}

void FacebookLoginViewController::onCancelButtonUp()
{
    // An answer may still be on its way. Dropped here, it can no longer turn the skipped state
    // into success.
    ignoreResults();
    _state = STATE_SKIPPED;
    _view->cancel();
}

void FacebookLoginViewController::onScreenEnded()
{
    (_state == STATE_FACEBOOK_SUCCESS ? _loginFinishedEvent : _loginCanceledEvent).invoke();
}

void FacebookLoginViewController::ignoreResults()
{
    _facebook->facebookLoginSuccessEvent().remove();
    _facebook->facebookFailureEvent().remove();
    _facebook->publishPermissionsConfirmedEvent().remove();
}

void FacebookLoginViewController::onDestroy()
{
    // Made by this controller in its constructor, so it is ended here too.
    _soundManager->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
