/*
 * Takes the main menu through its stages: the enter animation, then the toolbar sequence, then a
 * timed narration as a reminder. Loading starts in the constructor and may end before or after
 * playMenuEnterAnimation() is called; whichever comes second starts the entry. initPlayers() must
 * come before the assets are ready, because the sound players are handed on at that point.
 */
#include "library/modules/mainmenu/MainMenuView.h"

#include "library/dependencies/armatures/DragonButton.h"

namespace lunko {
namespace {

constexpr Milliseconds FIRST_REMINDER_DELAY = 8000;

} // namespace

MainMenuView::MainMenuView(Ref<IMainMenuAssets> assets) : _assets(addResourceToDestroy(std::move(assets)))
{
    _assets->assetsReadyEvent().set({this, &MainMenuView::onAssetsReady});
    _assets->beginLoad();
}

void MainMenuView::initPlayers(ISoundManager& soundManager)
{
    _fxSoundPlayer = soundManager.newSoundPlayer();
    _narrationSoundPlayer = soundManager.newSoundPlayer();
}

void MainMenuView::onAssetsReady()
{
    const Ref<PooledArmature> menu = addResourceToDestroy(_assets->getPooledArmature("main_menu"));
    addResourceToDestroy(DragonButtonFactory::createButtonWithBone(menu, "button1"))
        ->buttonDownEvent()
        .set({this, &MainMenuView::onScreenToolbarButtonDown});
    menu->bone("facebook_bt")->setVisible(false);

    _animations = addResourceToDestroy(make<AnimationController>(menu, _fxSoundPlayer));
    _animations->setSoundForAnimation(_assets->menuEnterSound(), "enter");
    _animations->setSoundForAnimation(_assets->menuExitSound(), "exit");
    addChild(menu->display());
    menu->play("zero");

    _toolbarSequence =
        addResourceToDestroy(make<AnimationSequenceController>(menu, AnimationSequence{"toolbar", "idle"}));
    _toolbarSequence->animationSequenceCompleteEvent().set({this, &MainMenuView::onToolbarSequenceComplete});
    _timedSoundPlayer = addResourceToDestroy(TimedSoundPlayerFactory::singleSound(
        _narrationSoundPlayer, _assets->narrationPleasePressButton(), FIRST_REMINDER_DELAY));

    if (_entersWhenReady)
        playMenuEnterAnimation();
}

void MainMenuView::playMenuEnterAnimation()
{
    _entersWhenReady = true;
    // _animations is made in onAssetsReady(), so it also tells whether loading has ended. Until
    // then the request is only remembered.
    if (_animations)
        _animations->play("enter", {this, &MainMenuView::onEnterComplete});
}

void MainMenuView::onEnterComplete()
{
    _enterCompleteEvent.invoke();
    _toolbarSequence->playAnimationSequence();
}

void MainMenuView::onToolbarSequenceComplete()
{
    // The reminder's wait is counted from the end of the toolbar sequence, not from the start of
    // the menu.
    _timedSoundPlayer->start();
    _toolbarAnimationCompleteEvent.invoke();
}

void MainMenuView::onScreenToolbarButtonDown()
{
    _narrationSoundPlayer->playSound(_assets->narrationButtonOnYourBoard());
    // Both narrations use the same player, so the reminder's wait begins afresh after a press.
    _timedSoundPlayer->restart();
}

// Call this only once the assets are ready, as neither the reminder nor the animations exist
// before.
void MainMenuView::playMenuExitAnimation(Handler<> onComplete)
{
    // The child has done what the reminder asks for.
    _timedSoundPlayer->stop();
    _animations->play("exit", std::move(onComplete));
}

} // namespace lunko
