/*
 * Declares the login screen and what its controller may ask of it. The controller starts a showing
 * with `showLoginView`, waits for `viewReadyEvent`, and from then on sets the message and switches
 * the one login button on and off as the steps go by. `success` and `cancel` end the showing,
 * while `failed` keeps it open for another try.
 */
#pragma once

#include "library/animations/AnimationController.h"
#include "library/modules/createmode/facebook/OnDemandView.h"
#include "library/modules/createmode/facebook/facebooklogin/IFacebookLoginAssets.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"

namespace lunko {

/// Its animations and its button are there from `viewReadyEvent` until `exitAnimationEndedEvent`.
class IFacebookLoginView : public virtual IView {
public:
    /// Cheers and leaves.
    virtual void success() = 0;
    /// Says that it did not work; `failAnimationCompleteEvent` follows.
    virtual void failed() = 0;
    // Leaves with the plain exit animation. `exitAnimationEndedEvent` follows, as it does after
    // `success`.
    virtual void cancel() = 0;
    virtual SingleEvent<>& loginButtonUpEvent() = 0;
    virtual SingleEvent<>& cancelButtonUpEvent() = 0;
    virtual SingleEvent<>& exitAnimationEndedEvent() = 0;
    // Has to be called before `showLoginView`, since the animations of a showing are built with
    // this player.
    virtual void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;

    /// For a user who is connected already it only says so and leaves, without `viewReadyEvent`.
    virtual void showLoginView(bool isConnected) = 0;
    // Plays the resting animation, which has no sound or text of its own. The controller asks for
    // it after a failure has been shown.
    virtual void idle() = 0;
    virtual SingleEvent<>& failAnimationCompleteEvent() = 0;
    virtual void switchToPublishPermissionText() = 0;
    virtual void switchToConnectToFacebookText() = 0;

    /// The button looks the same either way.
    virtual void enableLoginButton() = 0;
    virtual void disableLoginButton() = 0;
    // Comes once the entry animation has been started, not when it is over.
    virtual SingleEvent<>& viewReadyEvent() = 0;
};

class FacebookLoginView final : public OnDemandView, public IFacebookLoginView {
public:
    static constexpr double MSG_X_LOCATION = 1024;
    static constexpr double MSG_Y_LOCATION = 980;

    FacebookLoginView(const Ref<IFacebookLoginAssets>& assets, const Ref<LocalizedTextFieldFactory>& textFieldFactory);

    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) override { _soundPlayer = std::move(soundPlayer); }
    void showLoginView(bool isConnected) override;
    void success() override;
    void failed() override;
    void cancel() override;
    void idle() override;
    // Written straight into the field, outside any animation. It has to come after `load`, whose
    // `unload` clears the text.
    void switchToPublishPermissionText() override { _message->setText(_assets->getPublishPermissionText()); }
    void switchToConnectToFacebookText() override { _message->setText(_assets->getConnectToFacebookText()); }
    void enableLoginButton() override;
    // Takes the handler away, so a press does nothing. Valid only during a showing, since there is
    // no button outside one.
    void disableLoginButton() override { _loginButton->buttonUpEvent().remove(); }

    SingleEvent<>& loginButtonUpEvent() override { return _loginButtonUpEvent; }
    SingleEvent<>& cancelButtonUpEvent() override { return _cancelButtonUpEvent; }
    SingleEvent<>& exitAnimationEndedEvent() override { return _exitAnimationEndedEvent; }
    SingleEvent<>& failAnimationCompleteEvent() override { return _failAnimationCompleteEvent; }
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }

private:
    void build() override;
    void buildAnimations();
    void unload() override;
    void leaveWith(std::string_view animationName);

    Ref<IFacebookLoginAssets> _assets;
    // Members are initialized in the order they are declared, so this container is added first and
    // the text container lies above it. Swapping the two would put the armature over the message.
    Ref<Sprite> _armatureContainer = addContainer();
    Ref<Sprite> _textContainer = addContainer();
    Ref<LocalizedTextField> _message;
    Ref<ISoundPlayer> _soundPlayer;
    bool _isConnected = false;
    // This and the button belong to one showing: `build` sets them and `unload` empties them.
    Ref<AnimationController> _animations;
    Ref<DragonButton> _loginButton;
    SingleEvent<> _loginButtonUpEvent;
    SingleEvent<> _cancelButtonUpEvent;
    SingleEvent<> _exitAnimationEndedEvent;
    SingleEvent<> _failAnimationCompleteEvent;
    SingleEvent<> _viewReadyEvent;
};

} // namespace lunko
