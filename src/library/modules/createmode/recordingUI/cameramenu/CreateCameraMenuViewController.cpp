/*
 * Joins the camera menu's view to analytics and sound. Choices come in from the view and go out
 * through the controller's own events, with analytics and log entries made on the way.
 */
#include "library/modules/createmode/recordingUI/cameramenu/CreateCameraMenuViewController.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {

namespace {
const auto LOGGER = LogManager::getLogger<CreateCameraMenuViewController>();
}

CreateCameraMenuViewController::CreateCameraMenuViewController(const Ref<ICreateCameraMenuView>& view,
                                                               const Ref<ISoundMixer>& soundMixer,
                                                               Ref<IAnalyticsService> analyticsService)
    : ViewController(view), _view(view), _soundManager(soundMixer->newSoundManager()),
      _analyticsService(std::move(analyticsService))
{
    // The view builds its enter sequence with this player, so it is handed over here, before
    // `startController` can load the menu.
    _view->setSoundPlayer(_soundManager->newSoundPlayer());
    _view->themeEvent().set({this, &CreateCameraMenuViewController::onTheme});
    _view->themeEffectEvent().set({this, &CreateCameraMenuViewController::onThemeEffect});
}

void CreateCameraMenuViewController::onTheme(const std::string& themeName)
{
    _analyticsService->addEvent("Create.Theme", {{"ThemeName", themeName}});
    LOGGER.debug("Theme selected: {0}", themeName);
    _themeEvent.invoke(themeName);
}

void CreateCameraMenuViewController::onThemeEffect(const EffectButton& button)
{
    // Only an effect being switched on is counted; switching off is still passed on below. Theme
    // "Sea" with effect "Waves" is recorded as "Sea Waves".
    if (button.isEffectPlaying()) {
        _analyticsService->addEvent("Create.Theme.Effect",
                                    {{"Effect", button.themeName() + " " + button.effectName()}});
        LOGGER.debug("Playing effect {0}", button.effectName());
    }
    _themeEffectEvent.invoke(button);
}

void CreateCameraMenuViewController::onDestroy()
{
    _soundManager->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
