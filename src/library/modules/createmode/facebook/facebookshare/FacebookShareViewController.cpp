/*
 * Runs one share from caption to result: accept refreshes the Facebook token, the fresh token
 * starts the upload, and the service reports success or failure. Two flags keep track, since they
 * end at different times. _isRequestRunning says that a token request or an upload is under way
 * and the board's button is off; _isUploading chooses which exit a cancel takes. Success, failure,
 * cancel and destruction all lead to endRequest(), which gives the button back.
 */
#include "library/modules/createmode/facebook/facebookshare/FacebookShareViewController.h"

namespace lunko {

FacebookShareViewController::FacebookShareViewController(const Ref<IFacebookShareView>& view, Ref<IFacebook> facebook,
                                                         Ref<ILunkoService> lunkoService, Ref<IBoardSet> boardSet,
                                                         Ref<IToyManager> toyManager,
                                                         const Ref<ISoundMixer>& soundMixer)
    : ViewController(view), _view(view), _facebook(std::move(facebook)), _lunkoService(std::move(lunkoService)),
      _boardSet(std::move(boardSet)), _toyManager(std::move(toyManager)), _soundManager(soundMixer->newSoundManager())
{
    view->setSoundPlayer(_soundManager->newSoundPlayer());
    view->acceptButtonEvent().set({this, &FacebookShareViewController::onAccept});
    view->cancelButtonEvent().set({this, &FacebookShareViewController::onCancel});
    view->exitAnimationEndedEvent().set({this, [this] { _shareFinishedEvent.invoke(); }});
    // These two stay set after a request ends, while the token handlers are put on for one request
    // and taken off again.
    _lunkoService->uploadSuccessEvent().set({this, &FacebookShareViewController::onUploadSucceeded});
    _lunkoService->uploadFailureEvent().set({this, &FacebookShareViewController::onUploadFailed});
}

void FacebookShareViewController::setVideoAssets(Bytes voice, Bytes commands)
{
    _voice = std::move(voice);
    _commands = std::move(commands);
}

void FacebookShareViewController::onAccept(const std::string& caption)
{
    _isUploading = true;
    _isRequestRunning = true;
    _toyManager->disableBoardButtonInput("FacebookLoginController disabled input while uploading");
    _view->enterUploadingVideo();
    // Copied because the upload starts later, in onTokenUpdated(), when the reference may be gone.
    _caption = caption;

    // Both handlers are in place before updateToken(), so an answer that arrives during that call
    // is not missed.
    _facebook->tokenUpdatedEvent().set({this, &FacebookShareViewController::onTokenUpdated});
    _facebook->facebookFailureEvent().set({this, [this] {
                                               removeTokenHandlers();
                                               onUploadFailed();
                                           }});
    _facebook->updateToken();
}

void FacebookShareViewController::onTokenUpdated()
{
    // Taken off first, so that a later token update does not start a second upload.
    removeTokenHandlers();
    _lunkoService->uploadCreatedStory(_facebook->facebookUser().value().id, _voice, _commands, _caption,
                                      _boardSet->lunkoSetName());
}

void FacebookShareViewController::onUploadSucceeded()
{
    _view->setUploadLabel(true);
    _view->uploadSuccessAnimation();
    endRequest("FacebookLoginController enable input on upload succeed");
    _isUploading = false;
}

void FacebookShareViewController::onUploadFailed()
{
    _view->setUploadLabel(false);
    _view->uploadErrorAnimation();
    endRequest("FacebookLoginController enable input on upload failed");
}

void FacebookShareViewController::onCancel()
{
    abandonRequest();
    // After a failure the request is over and abandonRequest() does nothing, yet this flag is
    // still true, so the screen leaves from the uploading panel.
    if (std::exchange(_isUploading, false))
        _view->exitUploadingVideo();
    else
        _view->exit();
    _shareCanceledEvent.invoke();
}

void FacebookShareViewController::removeTokenHandlers()
{
    _facebook->tokenUpdatedEvent().remove();
    _facebook->facebookFailureEvent().remove();
}

void FacebookShareViewController::endRequest(std::string_view reason)
{
    // The exchange pairs one enable with one disable, however many endings arrive.
    if (std::exchange(_isRequestRunning, false))
        _toyManager->enableBoardButtonInput(reason);
}

void FacebookShareViewController::abandonRequest()
{
    if (!_isRequestRunning)
        return;
    // Must come before cancelRequest(), so that nothing reported during the cancel is taken for a
    // failed upload.
    removeTokenHandlers();
    _facebook->cancelRequest();
    _lunkoService->stop();
    endRequest("FacebookLoginController enable input on upload canceled");
}

void FacebookShareViewController::onDestroy()
{
    // A controller destroyed in the middle of a request still has to stop it and give the board's
    // button back.
    abandonRequest();
    _soundManager->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
