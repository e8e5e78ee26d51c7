#pragma once

#include "library/BoardSet.h"
#include "library/dependencies/controllers/ViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/createmode/facebook/facebookshare/FacebookShareView.h"
#include "library/settingsandservices/facebook/Facebook.h"
#include "library/settingsandservices/lunkoservice/LunkoService.h"
#include "library/toy/IToyManager.h"

namespace lunko {

/// Takes a caption, and uploads the story with it. The board's button does nothing while a request runs.
class IFacebookShareViewController : public virtual IViewController {
public:
    virtual void enter() = 0;
    /// The screen has left, after a cancel too.
    virtual SingleEvent<>& shareFinishedEvent() = 0;
    virtual void setVideoAssets(Bytes voice, Bytes commands) = 0;
    /// Comes at the cancel itself, while the screen is still leaving.
    virtual SingleEvent<>& shareCanceledEvent() = 0;
};

class FacebookShareViewController final : public ViewController, public IFacebookShareViewController {
public:
    FacebookShareViewController(const Ref<IFacebookShareView>& view, Ref<IFacebook> facebook,
                                Ref<ILunkoService> lunkoService, Ref<IBoardSet> boardSet, Ref<IToyManager> toyManager,
                                const Ref<ISoundMixer>& soundMixer);

    void enter() override { _view->enter(); }
    void setVideoAssets(Bytes voice, Bytes commands) override;
    SingleEvent<>& shareFinishedEvent() override { return _shareFinishedEvent; }
    SingleEvent<>& shareCanceledEvent() override { return _shareCanceledEvent; }

private:
    void onDestroy() override;
    void onAccept(const std::string& caption);
    void onTokenUpdated();
    void onUploadSucceeded();
    void onUploadFailed();
    void onCancel();
    void removeTokenHandlers();
    /// These do nothing unless a request runs. Both give the board's button back.
    void endRequest(std::string_view reason);
    void abandonRequest();

    Ref<IFacebookShareView> _view;
    Ref<IFacebook> _facebook;
    Ref<ILunkoService> _lunkoService;
    Ref<IBoardSet> _boardSet;
    Ref<IToyManager> _toyManager;
    Ref<ISoundManager> _soundManager;
    Bytes _voice;
    Bytes _commands;
    std::string _caption;
    bool _isUploading = false; ///< From accept until a success or a cancel: a failure leaves it set.
    bool _isRequestRunning = false;
    SingleEvent<> _shareFinishedEvent;
    SingleEvent<> _shareCanceledEvent;
};

} // namespace lunko
