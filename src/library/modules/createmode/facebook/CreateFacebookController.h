#pragma once

#include "library/dependencies/views/View.h"
#include "library/modules/createmode/CreateModeController.h"
#include "library/modules/createmode/facebook/facebooklogin/FacebookLoginViewController.h"
#include "library/modules/createmode/facebook/facebookshare/FacebookShareViewController.h"
#include "library/modules/createmode/facebook/parentalgate/ParentalGateViewController.h"

namespace lunko {

/// Empty: the screens of the flow are presented in it, one at a time.
class ICreateFacebookView : public virtual IView {};

class CreateFacebookView final : public View, public ICreateFacebookView {};

/// Lets a grown-up send the latest story: the parental gate, the login unless there is one, and the share screen.
class CreateFacebookController final : public CreateModeController, public ICreateFacebookController {
public:
    static constexpr const char* FACEBOOK_DEACTIVATED = "FacebookDeactivated";

    CreateFacebookController(const Ref<ICreateFacebookView>& view, Ref<IParentalGateViewController> gate,
                             Ref<IFacebookLoginViewController> login, Ref<IFacebookShareViewController> share,
                             Ref<IFacebook> facebook);

    void startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes) override;

private:
    void onGatePassed();
    void showShareScreen();
    /// Hands the recorder's two files to the share screen. False when there is no story to read.
    bool loadStory();
    void onShareEnded();
    void show(const Ref<IViewController>& screen);
    void end();

    Ref<IParentalGateViewController> _gate;
    Ref<IFacebookLoginViewController> _login;
    Ref<IFacebookShareViewController> _share;
    Ref<IFacebook> _facebook;
    bool _isShareShown = false;
};

} // namespace lunko
