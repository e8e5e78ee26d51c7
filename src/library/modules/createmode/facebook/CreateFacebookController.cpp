/*
 * Leads from the parental gate, through the Facebook login if there is no connection yet, to the
 * share screen. The screens' events drive the flow: success shows the next screen, while closing,
 * cancelling or a story that cannot be read leads to end(), which reports the deactivation.
 */
#include "library/modules/createmode/facebook/CreateFacebookController.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<CreateFacebookController>();

} // namespace

CreateFacebookController::CreateFacebookController(const Ref<ICreateFacebookView>& view,
                                                   Ref<IParentalGateViewController> gate,
                                                   Ref<IFacebookLoginViewController> login,
                                                   Ref<IFacebookShareViewController> share, Ref<IFacebook> facebook)
    : CreateModeController(view), _gate(addResourcesToDestroy(std::move(gate))),
      _login(addResourcesToDestroy(std::move(login))), _share(addResourcesToDestroy(std::move(share))),
      _facebook(std::move(facebook))
{
    // Wired once here and not in startController(), which can then run again for a new pass
    // through the same screens.
    _gate->parentalGatePassedEvent().set({this, &CreateFacebookController::onGatePassed});
    _gate->parentalGateCloseButtonEvent().set({this, &CreateFacebookController::end});
    _login->loginFinishedEvent().set({this, &CreateFacebookController::showShareScreen});
    _login->loginCanceledEvent().set({this, &CreateFacebookController::end});
    _share->shareFinishedEvent().set({this, &CreateFacebookController::onShareEnded});
    _share->shareCanceledEvent().set({this, &CreateFacebookController::onShareEnded});
}

void CreateFacebookController::startController(Ref<ICreatedStoryRecorder> storyRecorder,
                                               Ref<ICreateThemes> createThemes)
{
    // Goes first, as it takes the recorder that loadStory() later reads through storyRecorder().
    CreateModeController::startController(std::move(storyRecorder), std::move(createThemes));
    controllerReadyEvent().invoke();
    show(_gate);
    _gate->enterController();
}

void CreateFacebookController::onGatePassed()
{
    if (_facebook->isFacebookConnected())
        return showShareScreen();
    show(_login);
    _login->enterController();
}

void CreateFacebookController::showShareScreen()
{
    // Loaded before the screen is shown, so a failed read ends the flow without the share screen
    // appearing.
    if (!loadStory())
        return end();
    show(_share);
    // Set before enter(), so that an end reported from within that call still counts.
    _isShareShown = true;
    _share->enter();
}

bool CreateFacebookController::loadStory()
{
    try {
        Ensure::isNotNull(storyRecorder(), "Nothing has been recorded");
        // Both files are read before the call is made, so if either is missing the share screen
        // receives neither.
        _share->setVideoAssets(storyRecorder()->getRecordSoundFile(), storyRecorder()->getCommandsFile());
        return true;
    } catch (const std::exception& error) {
        // A missing recorder ends up here too, through the check above, and is treated like an
        // unreadable file.
        LOGGER.error("Failed to read the story to share: {0}", error.what());
        return false;
    }
}

void CreateFacebookController::onShareEnded()
{
    // A cancelled screen reports again when it has left, and by then the flow may have been entered anew.
    if (std::exchange(_isShareShown, false))
        end();
}

void CreateFacebookController::show(const Ref<IViewController>& screen)
{
    dismissModalViewController();
    presentModalViewController(screen);
}

void CreateFacebookController::end()
{
    // Dismissed before the event, because a listener may start the flow anew and its first screen
    // would otherwise be taken down.
    dismissModalViewController();
    controllerDeactivatedEvent().invoke(FACEBOOK_DEACTIVATED);
}

} // namespace lunko
