/*
 * Plays the share screen from the caption box to the end of the upload, each step starting when
 * the animation before it is over. `build` enters and opens the caption box; accepting hands the
 * caption to the listener, which then drives the upload part through `enterUploadingVideo`,
 * `setUploadLabel` and the success or error animation. An error can lead back to the caption box.
 * Success and the two exit methods meet in `close`, which releases the showing and then reports
 * that the screen has left.
 */
#include "library/modules/createmode/facebook/facebookshare/FacebookShareView.h"

#include "library/util/Text.h"
#include "runtime/BuildSettings.h"
#include "runtime/Host.h"
#include "runtime/Runtime.h"
#include "runtime/core/System.h"

namespace lunko {
namespace {

constexpr const char* ENTER = "enter";
constexpr const char* POST_ENTER = "post_enter";
constexpr const char* POST_IDLE = "post_idle";
constexpr const char* POST_EXIT = "post_exit";
constexpr const char* UPLOADING_ENTER = "uploading_video_enter";
constexpr const char* UPLOADING_IDLE = "uploading_video_idle";
constexpr const char* UPLOADING_SUCCESS = "uploading_video_success";
constexpr const char* UPLOADING_ERROR = "uploading_video_error";
constexpr const char* UPLOADING_RETRY = "retry_uploading_video";
constexpr const char* UPLOADING_EXIT = "uploading_video_exit";
constexpr const char* EXIT = "exit";

void openTermsPage()
{
    // A terms address set in the build wins. Otherwise the page is looked up below the web site of
    // the deployment.
    const std::string setting = build::FACEBOOK_TERMS_URI;
    runtime().system().openInBrowser(setting.empty() ? runtime().device().deployment.webSiteUrl + "/social/legal/terms"
                                                     : setting);
}

} // namespace

FacebookShareView::FacebookShareView(const Ref<IFacebookShareAssets>& assets,
                                     const Ref<LocalizedTextFieldFactory>& textFieldFactory)
    : OnDemandView(assets, "facebook_post_create"), _assets(assets),
      _uploadingText(addResourceToDestroy(textFieldFactory->create({.width = 1100}))),
      _postHeading(addResourceToDestroy(textFieldFactory->create({.width = 580, .height = 170}))),
      _terms(addResourceToDestroy(textFieldFactory->create(
          {.width = 800, .height = 100, .fontSize = 20, .fontColor = LocalizedTextField::COLOR_BLUE})))
{
    // The heading and the terms stay in the container for the life of the view and are filled and
    // cleared. The uploading text is added when the caption is accepted and taken out again later.
    _postHeading->addUI(*_textContainer, 1100, 250);
    _terms->addUI(*_textContainer, 1024, 890);
}

void FacebookShareView::build()
{
    _armatureContainer->addChild(armature()->display());
    buildAnimations();
    // Belongs to the showing, so each one starts with a fresh, empty caption. It stays hidden
    // until `showPostBox`.
    _captionInput = addTemporaryResource(make<FacebookShareTextInput>(
        *_inputContainer, TextFormat{.size = 30, .color = 0x808080}, true, _assets->getCheckVideoText().value_or("")));
    hideBones({"post_header", "post_disclaimer", "uploading_txt"});
    buildButton(BONE_NAME_CANCEL_BUTTON)->buttonUpEvent().set({this, &FacebookShareView::onCancel});
    // Kept without a handler for now: retry gets one after a failed upload, accept when the
    // caption box opens.
    _retryButton = buildButton("retry_bt");
    _acceptButton = buildButton("accept_bt");
    _animations->play(ENTER, {this, &FacebookShareView::showPostBox});
}

void FacebookShareView::buildAnimations()
{
    _animations = addTemporaryResource(make<AnimationController>(armature(), _soundPlayer, _postHeading));
    _animations->setSoundForAnimation(_assets->getEnterSound(), ENTER);
    _animations->setSoundForAnimation(_assets->getPostEnterSound(), POST_ENTER);
    _animations->setSoundForAnimation(_assets->getPostExitSound(), POST_EXIT);
    _animations->setSoundForAnimation(_assets->getUploadingVideoEnterSound(), UPLOADING_ENTER);
    _animations->setSoundForAnimation(_assets->getUploadingVideoIdleSound(), UPLOADING_IDLE);
    _animations->setSoundForAnimation(_assets->getUploadingVideoExitSound(), UPLOADING_EXIT);
    _animations->setSoundForAnimation(_assets->getExitSound(), EXIT);
    _animations->setTextForAnimation(_assets->getPublishVideoText(), POST_ENTER);
}

void FacebookShareView::unload()
{
    // These point to things the base class is about to destroy, so they are dropped along with
    // them.
    _animations.reset();
    _captionInput.reset();
    _retryButton.reset();
    _acceptButton.reset();
    OnDemandView::unload();
}

void FacebookShareView::showPostBox()
{
    // Reached both after the entry animation and from a retry, so whatever `clearPostBox` takes
    // away has to be put back here.
    _captionInput->show();
    _animations->play(POST_ENTER, {this, [this] { _animations->playInLoop(POST_IDLE); }});
    _acceptButton->buttonUpEvent().set({this, &FacebookShareView::onAccept});
    _terms->setText(_assets->getTermsOfUseText());
    _terms->touchEvent().set({this, [] { openTermsPage(); }});
}

void FacebookShareView::clearPostBox()
{
    // Undoes `showPostBox`. The exit methods call it whatever the screen is showing, so it may run
    // on a box that is cleared already.
    _captionInput->hide();
    _captionInput->resetText();
    _acceptButton->buttonUpEvent().remove();
    _terms->clearText();
    _terms->touchEvent().remove();
}

void FacebookShareView::onAccept()
{
    // Added before the listener runs, since that may set the label at once. `removeUploadingText`
    // is the counterpart.
    _uploadingText->addUI(*_textContainer, 1024, 950);
    // One press sends one caption. The button works again when `showPostBox` runs.
    _acceptButton->buttonUpEvent().remove();
    // A copy, since the input is emptied while the handler runs.
    _acceptButtonEvent.invoke(std::string(_captionInput->text()));
}

void FacebookShareView::enterUploadingVideo()
{
    // Cleared before the animation, so that the caption and the terms do not hang over a box that
    // is leaving.
    clearPostBox();
    _animations->play(POST_EXIT, {this, &FacebookShareView::showUploadingPanel});
}

void FacebookShareView::showUploadingPanel()
{
    // Set only now, when the caption box has left, and replaced by `setUploadLabel` when the
    // result is known.
    _uploadingText->setText(_assets->getUploadingText());
    _animations->play(UPLOADING_ENTER, {this, [this] { _animations->playInLoop(UPLOADING_IDLE); }});
}

void FacebookShareView::setUploadLabel(bool isSuccess)
{
    if (isSuccess)
        return _uploadingText->setText(_assets->getUploadSuccessText());
    // Three lines in one label: what went wrong, then retry, then skip. If the retry text is
    // missing, the middle line stays blank and skip is still on the third.
    _uploadingText->setText(substitute("{0}\n{1}\n{2}", _assets->getConnectionFailedText().value_or(""),
                                       _assets->getRetryText().value_or(""), _assets->getSkipText().value_or("")));
}

void FacebookShareView::uploadSuccessAnimation()
{
    // The screen closes by itself from here, so cancelling is no longer offered.
    hideBones({BONE_NAME_CANCEL_BUTTON});
    _animations->play(UPLOADING_SUCCESS, {this, &FacebookShareView::close});
}

void FacebookShareView::uploadErrorAnimation()
{
    // Set before the animation starts, so a press counts even while the error is still coming in.
    _retryButton->buttonUpEvent().set({this, &FacebookShareView::onRetry});
    _animations->play(UPLOADING_ERROR, {this, [this] { _animations->play(UPLOADING_RETRY); }});
}

void FacebookShareView::onRetry()
{
    // Goes back to the caption box and sends nothing itself. The upload starts again when the user
    // accepts a new caption.
    _retryButton->buttonUpEvent().remove();
    removeUploadingText();
    showPostBox();
}

void FacebookShareView::onCancel()
{
    // A second finger may still be on the retry button.
    _retryButton->buttonUpEvent().remove();
    removeUploadingText();
    // Plays no animation here. The listener chooses the way out, `exit` from the caption box or
    // `exitUploadingVideo` from the upload panel.
    _cancelButtonEvent.invoke();
}

void FacebookShareView::removeUploadingText()
{
    // Also runs when the text was not added, as when the user cancels before accepting, and again
    // in `close` after a cancel.
    _uploadingText->removeUI(*_textContainer);
    _uploadingText->clearText();
}

void FacebookShareView::exit()
{
    // The way out from the caption box: the box leaves first, then `close` plays the exit of the
    // whole screen.
    clearPostBox();
    _animations->play(POST_EXIT, {this, &FacebookShareView::close});
}

void FacebookShareView::exitUploadingVideo()
{
    clearPostBox();
    // The same way out from the upload panel, with that panel's own exit animation.
    _animations->play(UPLOADING_EXIT, {this, &FacebookShareView::close});
}

void FacebookShareView::close()
{
    removeUploadingText();
    _animations->play(EXIT, {this, [this] {
                                 // The showing is released before the event, so a handler that
                                 // loads the view again does not lose the new one.
                                 unload();
                                 _exitAnimationEndedEvent.invoke();
                             }});
}

} // namespace lunko
