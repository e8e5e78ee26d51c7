/*
 * Declares the share screen as an interface that the view controller drives and a view behind it
 * that is loaded on demand. Control comes in as calls: enter() starts a load, accepting moves on
 * to the uploading panel, and the outcome picks the success or the error animation. What the user
 * does goes back out through the events, which the controller subscribes to in its constructor.
 */
#pragma once

#include "library/animations/AnimationController.h"
#include "library/modules/createmode/facebook/OnDemandView.h"
#include "library/modules/createmode/facebook/facebookshare/FacebookShareAssets.h"
#include "library/modules/createmode/facebook/facebookshare/FacebookShareTextInput.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"

namespace lunko {

/// The post box with its caption, and then the uploading panel. Every way out ends in `exitAnimationEndedEvent`.
class IFacebookShareView : public virtual IView {
public:
    // The controller calls this with the outcome right before the matching animation: true ahead
    // of uploadSuccessAnimation(), false ahead of uploadErrorAnimation().
    virtual void setUploadLabel(bool isSuccess) = 0;
    virtual void enter() = 0;
    /// Leaves from the post box.
    virtual void exit() = 0;
    // Called on accept, before the token is even asked for, so a failure of the token already
    // finds the uploading panel in place.
    virtual void enterUploadingVideo() = 0;
    /// Offers the retry button, which leads back to an empty post box.
    virtual void uploadErrorAnimation() = 0;
    /// Cheers and leaves.
    virtual void uploadSuccessAnimation() = 0;
    /// Leaves from the uploading panel.
    virtual void exitUploadingVideo() = 0;

    virtual SingleEvent<>& cancelButtonEvent() = 0;
    /// Carries the caption. It comes at most once for each post box.
    virtual SingleEvent<const std::string&>& acceptButtonEvent() = 0;
    // The controller passes this on as its shareFinishedEvent.
    virtual SingleEvent<>& exitAnimationEndedEvent() = 0;
    virtual void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
};

class FacebookShareView final : public OnDemandView, public IFacebookShareView {
public:
    static constexpr const char* BONE_NAME_CANCEL_BUTTON = "x_bt";

    FacebookShareView(const Ref<IFacebookShareAssets>& assets, const Ref<LocalizedTextFieldFactory>& textFieldFactory);

    void setUploadLabel(bool isSuccess) override;
    void enter() override { load(); }
    void exit() override;
    void enterUploadingVideo() override;
    void uploadErrorAnimation() override;
    void uploadSuccessAnimation() override;
    void exitUploadingVideo() override;

    SingleEvent<>& cancelButtonEvent() override { return _cancelButtonEvent; }
    // The caption is lent by reference for the length of the call. A handler that needs it later
    // must copy it, as the controller does.
    SingleEvent<const std::string&>& acceptButtonEvent() override { return _acceptButtonEvent; }
    SingleEvent<>& exitAnimationEndedEvent() override { return _exitAnimationEndedEvent; }
    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) override { _soundPlayer = std::move(soundPlayer); }

private:
    void build() override;
    void buildAnimations();
    void unload() override;
    void showPostBox();
    void clearPostBox();
    void showUploadingPanel();
    void removeUploadingText();
    void onAccept();
    void onRetry();
    void onCancel();
    void close();

    Ref<IFacebookShareAssets> _assets;
    // Default initializers run in the order of declaration, after the OnDemandView base is built.
    // Reordering these three fields would therefore reorder the addContainer() calls.
    Ref<Sprite> _armatureContainer = addContainer();
    Ref<Sprite> _textContainer = addContainer();
    Ref<Sprite> _inputContainer = addContainer();
    Ref<LocalizedTextField> _uploadingText;
    Ref<LocalizedTextField> _postHeading;
    Ref<LocalizedTextField> _terms;
    Ref<ISoundPlayer> _soundPlayer;

    Ref<AnimationController> _animations;
    Ref<FacebookShareTextInput> _captionInput;
    Ref<DragonButton> _retryButton;
    Ref<DragonButton> _acceptButton;

    SingleEvent<> _cancelButtonEvent;
    SingleEvent<const std::string&> _acceptButtonEvent;
    SingleEvent<> _exitAnimationEndedEvent;
};

} // namespace lunko
