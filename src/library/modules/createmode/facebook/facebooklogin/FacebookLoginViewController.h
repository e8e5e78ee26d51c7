/*
 * Declares the login step of the flow, which its owner starts with `enterController` and which
 * answers with one of two events. The implementation keeps its progress in a single state, set on
 * entering and changed by the results of the login and by the cancel button. When the screen has
 * left, that state decides which event is sent.
 */
#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/createmode/facebook/facebooklogin/FacebookLoginView.h"
#include "library/settingsandservices/facebook/Facebook.h"

namespace lunko {

/// Has the user log in and then allow publishing, with one button for both. Either event comes once the screen has
/// left.
class IFacebookLoginViewController : public virtual IViewController {
public:
    virtual SingleEvent<>& loginFinishedEvent() = 0;
    virtual SingleEvent<>& loginCanceledEvent() = 0;
    virtual void enterController() = 0;
};

class FacebookLoginViewController final : public ViewController, public IFacebookLoginViewController {
public:
    FacebookLoginViewController(const Ref<IFacebookLoginView>& view, Ref<IFacebook> facebook,
                                const Ref<ISoundMixer>& soundMixer);

    SingleEvent<>& loginFinishedEvent() override { return _loginFinishedEvent; }
    SingleEvent<>& loginCanceledEvent() override { return _loginCanceledEvent; }
    void enterController() override;

private:
    // The states are views of string literals. They compare by content, and `_state` can hold one
    // without owning any text.
    static constexpr std::string_view STATE_WAITING_FOR_FACEBOOK_AUTHENTICATION =
        "STATE_WAITING_FOR_FACEBOOK_AUTHENTICATION";
    static constexpr std::string_view STATE_WAITING_FOR_PUBLISH_PERMISSIONS = "STATE_WAITING_FOR_PUBLISH_PERMISSIONS";
    static constexpr std::string_view STATE_FACEBOOK_SUCCESS = "STATE_FACEBOOK_SUCCESS";
    // Set by the cancel button. On leaving, anything but `STATE_FACEBOOK_SUCCESS` counts as
    // cancelled.
    static constexpr std::string_view STATE_SKIPPED = "STATE_SKIPPED";

    void onDestroy() override;
    void onViewReady();
    void onLoginButtonUp();
    void onLoginSuccess();
    void onConnected();
    void onFailAnimationComplete();
    void onCancelButtonUp();
    void onScreenEnded();
    /// Says what the button will do, and gives it back.
    void offerStep();
    // Takes this controller's handlers off the shared `_facebook` object. They are set again when
    // the next showing is ready.
    void ignoreResults();

    Ref<IFacebookLoginView> _view;
    Ref<IFacebook> _facebook;
    Ref<ISoundManager> _soundManager;
    // Empty until the first `enterController`, which sets it before the view is shown.
    std::string_view _state;
    SingleEvent<> _loginFinishedEvent;
    SingleEvent<> _loginCanceledEvent;
};

} // namespace lunko
