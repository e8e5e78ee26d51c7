/*
 * Connects the camera menu and the microphone check to the story recorder. Choices in the menu
 * become commands through record(), which lets them through until closeCameraMenu() marks the
 * story as over. Starting again lifts that mark, so one controller can serve several stories.
 */
#include "library/modules/createmode/recordingUI/RecordingController.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {

RecordingController::RecordingController(Ref<IView> view, Ref<ICreateCameraMenuViewController> cameraMenu,
                                         Ref<IMicrophoneChecker> microphoneChecker)
    : CreateModeController(std::move(view)), _cameraMenuViewController(addResourcesToDestroy(std::move(cameraMenu))),
      _microphoneChecker(addResourcesToDestroy(std::move(microphoneChecker)))
{
    ICreateCameraMenuViewController& menu = *_cameraMenuViewController;
    menu.controllerReadyEvent().set({this, &RecordingController::onCameraMenuReady});
    menu.recordingFinishedEvent().set({this, &RecordingController::onFinishButton});
    menu.themeEvent().set({this, [this](const std::string& themeName) { record<ThemeCommand>(themeName); }});
    menu.themeEffectEvent().set({this, [this](const EffectButton& button) {
                                     // The command carries the button's index and state but no
                                     // theme name; the theme itself is recorded by ThemeCommand.
                                     record<ThemeAnimationCommand>(button.buttonIndex(), button.isEffectPlaying());
                                 }});
    _microphoneChecker->microphoneEnabledEvent().set({this, [this] { onMicrophoneChecked(true); }});
    _microphoneChecker->microphoneDisabledEvent().set({this, [this] { onMicrophoneChecked(false); }});
}

void RecordingController::startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes)
{
    CreateModeController::startController(std::move(storyRecorder), std::move(createThemes));
    // Must be cleared before the record() call below, which would otherwise drop the default theme
    // when the controller starts again after a close.
    _isClosing = false;
    themes()->scaleThemesContainerToFullScreen();
    record<ThemeCommand>(themes()->defaultThemeName());
    _cameraMenuViewController->startController();
    // The verdict arrives through the two events set in the constructor.
    _microphoneChecker->checkMicrophoneState();
}

void RecordingController::closeCameraMenu(Handler<> onClosed)
{
    // Set first, so that theme events set off by the reset or by the stopping menu are not
    // recorded.
    _isClosing = true;
    themes()->reset();
    // The handler goes in before stopController(), so a menu that stops at once still reaches it.
    _cameraMenuViewController->controllerStoppedEvent().set(std::move(onClosed));
    _cameraMenuViewController->stopController();
}

void RecordingController::onMicrophoneChecked(bool isEnabled)
{
    _isMicrophoneEnabled = isEnabled;
    // typeid of the object gives the derived class, so each kind of recording logs under its own
    // name.
    LogManager::getLogger(typeid(*this)).debug("Microphone state: {0}", isEnabled ? "Supported" : "Not Supported");
}

} // namespace lunko
