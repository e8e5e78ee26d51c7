/*
 * Builds the recording menu from loaded assets, passes on its touches as events and takes it down
 * again. `loadView` starts the load, whose ready event leads to `onAssetsReady`; an edition's
 * override then adds theme menus and calls `initThemes`. What a build makes goes into
 * `_temporaryResources`, so that `unload` can release it before a new load, after the exit or on
 * destruction.
 */
#include "library/modules/createmode/recordingUI/cameramenu/CreateCameraMenuView.h"

namespace lunko {

namespace {
constexpr const char* CLOCK_BONE = "00:00:00:00";
constexpr const char* RECORD_ICON_BONE = "record_icon";
} // namespace

CreateCameraMenuView::CreateCameraMenuView(Ref<ICreateCameraMenuAssets> assets)
    : _assets(addResourceToDestroy(std::move(assets)))
{
    _assets->cameraAssetsSubsetReadyEvent().set({this, &CreateCameraMenuView::onAssetsReady});
}

void CreateCameraMenuView::loadView()
{
    unload();
    _assets->loadAssetsSubset();
}

void CreateCameraMenuView::onAssetsReady()
{
    _recordingUIArmature = _temporaryResources.add(_assets->cameraAssetsSubset()->getPooledArmature("create_record"));
    addChild(_recordingUIArmature->display());
    buildClock();

    const auto enterSequence = _temporaryResources.add(make<AnimationSequenceController>(
        _recordingUIArmature, AnimationSequence{"create_enter", "create_idle"}, _soundPlayer));
    enterSequence->setSoundForAnimation(_assets->getRecordEnterSound(), "create_enter");

    _finishButton = _temporaryResources.add(
        DragonButtonFactory::createButtonWithBone(_recordingUIArmature, RECORDING_FINISH_BUTTON_BONE));
    enableFinishButton();
    // Stops the clock, so it must come after `buildClock` has made one.
    hideRecordingUI();
    enterSequence->playAnimationSequence();
}

// Puts a clock in place of the bone's own display, at that display's size; the bounds must be read
// before `setDisplay` replaces it.
void CreateCameraMenuView::buildClock()
{
    const Ref<Bone> bone = _recordingUIArmature->bone(CLOCK_BONE);
    const Rect box = bone->display()->bounds();
    _clock = _temporaryResources.add(
        make<TimerClock>(static_cast<int>(box.width), static_cast<int>(box.height), "Rokkitt-Bold", 30));
    bone->setDisplay(_clock);
}

// Runs after the edition has filled the list: a menu added later would get no handlers and would
// not be released by `unload`.
void CreateCameraMenuView::initThemes()
{
    for (const Ref<IThemeButtonsMenu>& menu : _themesButtonMenusList) {
        _temporaryResources.add(menu);
        menu->hideEffectButtonsBar();
        menu->themeEvent().set({this, &CreateCameraMenuView::onThemeButton});
        menu->effectEvent().set({this, [this](const EffectButton& button) { _themeEffectEvent.invoke(button); }});
    }
}

void CreateCameraMenuView::onThemeButton(const std::string& themeName, bool isActive)
{
    // A closed bar changes nothing else: the other bars stay as they are and no theme is reported.
    if (!isActive)
        return;
    for (const Ref<IThemeButtonsMenu>& menu : _themesButtonMenusList)
        if (menu->themeName() != themeName)
            menu->hideEffectButtonsBar();
    _themeEvent.invoke(themeName);
}

void CreateCameraMenuView::showRecordingUI()
{
    _recordingUIArmature->child(RECORD_ICON_BONE)->play("on");
    _clock->start();
}

void CreateCameraMenuView::hideRecordingUI()
{
    _clock->stop();
    _recordingUIArmature->child(RECORD_ICON_BONE)->play("off");
}

void CreateCameraMenuView::enableFinishButton()
{
    _finishButton->buttonUpEvent().set({this, [this] { _finishButtonUpEvent.invoke(); }});
}

void CreateCameraMenuView::exitCameraMenu()
{
    if (!_recordingUIArmature)
        return;
    _recordingUIArmature->display()->setTouchable(false);
    _recordingUIArmature->stop();
    _recordingUIArmature->play("create_exit", {this, [this] {
                                                   // Unloads first, so that a handler of the exit event
                                                   // may call `loadView` without its new build being
                                                   // torn down.
                                                   unload();
                                                   _cameraExitedEvent.invoke();
                                               }});
}

void CreateCameraMenuView::unload()
{
    _temporaryResources.destroy();
    _themesButtonMenusList.clear();
    _recordingUIArmature.reset();
    _assets->destroyAssetsSubset();
}

void CreateCameraMenuView::onDestroy()
{
    // Comes before the base's part, since `unload` still calls on `_assets`, which the base was
    // given to destroy.
    unload();
    View::onDestroy();
}

} // namespace lunko
