/*
 * Plays the login screen as a chain of armature animations and reports by events when a part is
 * over. `showLoginView` starts the loading; `build` then sets up the armature, the sounds and the
 * buttons, and either offers the login or leaves at once. Success, cancelling and being connected
 * already all end in `leaveWith`, which releases the showing before it tells the listener.
 */
#include "library/modules/createmode/facebook/facebooklogin/FacebookLoginView.h"

namespace lunko {
namespace {

constexpr const char* ENTER = "enter";
constexpr const char* EXIT = "exit";
constexpr const char* IDLE = "idle";
constexpr const char* NOT_CONNECTED = "not_connected_to_facebook";
constexpr const char* ALREADY_CONNECTED = "already_connected_to_facebook";
constexpr const char* CONNECTED = "connected_to_facebook";

} // namespace

FacebookLoginView::FacebookLoginView(const Ref<IFacebookLoginAssets>& assets,
                                     const Ref<LocalizedTextFieldFactory>& textFieldFactory)
    : OnDemandView(assets, "facebook_login"), _assets(assets),
      _message(addResourceToDestroy(textFieldFactory->create({.width = 600})))
{
    _message->addUI(*_textContainer, MSG_X_LOCATION, MSG_Y_LOCATION);
}

void FacebookLoginView::showLoginView(bool isConnected)
{
    // Kept in a field because `build` reads it later, once the assets are ready.
    _isConnected = isConnected;
    load();
}

void FacebookLoginView::build()
{
    _armatureContainer->addChild(armature()->display());
    hideBones({"not_connected", "hello_name", "connected", "connect_with_facebook"});
    buildAnimations();
    buildButton("x_bt")->buttonUpEvent().set({this, [this] { _cancelButtonUpEvent.invoke(); }});
    _loginButton = buildButton("accept_bt");
    enableLoginButton();

    // With no ready event the controller sets no login handlers, so this showing says its message
    // and ends.
    if (_isConnected)
        return leaveWith(ALREADY_CONNECTED);
    _animations->play(ENTER);
    _viewReadyEvent.invoke();
}

void FacebookLoginView::buildAnimations()
{
    // Takes the sound player as it is now, so `setSoundPlayer` has to come before the first
    // showing.
    _animations = addTemporaryResource(make<AnimationController>(armature(), _soundPlayer, _message));
    _animations->setSoundForAnimation(_assets->getEnterSound(), ENTER);
    _animations->setSoundForAnimation(_assets->getExitSound(), EXIT);
    _animations->setSoundForAnimation(_assets->getNotConnectedSound(), NOT_CONNECTED);
    _animations->setSoundForAnimation(_assets->getAlreadyConnectedSound(), ALREADY_CONNECTED);
    _animations->setSoundForAnimation(_assets->getConnectedSound(), CONNECTED);
    _animations->setTextForAnimation(_assets->getCheckInternetConnectionText(), NOT_CONNECTED);
    // Both ways of being connected share one text, though each has its own sound.
    _animations->setTextForAnimation(_assets->getConnectionSucceededText(), ALREADY_CONNECTED);
    _animations->setTextForAnimation(_assets->getConnectionSucceededText(), CONNECTED);
}

void FacebookLoginView::unload()
{
    // The field outlives the showing, and without this its old text would still stand there at the
    // next one.
    _message->clearText();
    _animations.reset();
    _loginButton.reset();
    OnDemandView::unload();
}

void FacebookLoginView::success()
{
    leaveWith(CONNECTED);
}

void FacebookLoginView::failed()
{
    // Unlike `leaveWith` this keeps the armature and the buttons, so that the user can try again.
    _animations->play(NOT_CONNECTED, {this, [this] { _failAnimationCompleteEvent.invoke(); }});
}

void FacebookLoginView::cancel()
{
    leaveWith(EXIT);
}

void FacebookLoginView::idle()
{
    _animations->play(IDLE);
}

void FacebookLoginView::enableLoginButton()
{
    _loginButton->buttonUpEvent().set({this, [this] { _loginButtonUpEvent.invoke(); }});
}

void FacebookLoginView::leaveWith(std::string_view animationName)
{
    _animations->play(animationName, {this, [this] {
                                          // Released before the event, so that a handler may start
                                          // a new showing without having it torn down here.
                                          unload();
                                          _exitAnimationEndedEvent.invoke();
                                      }});
}

} // namespace lunko
