/*
 * Runs the menu from entrance to exit. The constructor gives the view its sounds, start() hooks up
 * the view's two events and plays the entrance, and the toolbar event then opens the gate for one
 * button press. That press plays the exit, after which the toolbar is hidden and the finished
 * event goes out.
 */
#include "library/modules/mainmenu/MainMenuViewController.h"

namespace lunko {

MainMenuViewController::MainMenuViewController(const Ref<IMainMenuView>& view, Ref<IToolbarViewController> toolbar,
                                               const Ref<IBoardSet>& boardSet, const Ref<ISoundMixer>& soundMixer)
    : ModeViewController(view, boardSet), _view(view), _toolbar(std::move(toolbar)),
      _backgroundMusicPlayer(soundMixer->backgroundMusicPlayer()), _soundManager(soundMixer->newSoundManager())
{
    _view->initPlayers(*_soundManager);
}

void MainMenuViewController::start()
{
    // Both handlers are set before the animation is asked for, so neither event can fire unheard.
    _view->mainMenuEnterCompleteEvent().setOneTime({this, [this] { invokeEnterFinishedEvent(); }});
    _view->mainMenuToolbarAnimationCompleteEvent().setOneTime({this, [this] { _isListenToButtonClicks = true; }});
    _backgroundMusicPlayer->stop();
    _view->playMenuEnterAnimation();
}

void MainMenuViewController::onButtonDown()
{
    // Reads and closes the gate in one step: the first press at rest finds true and leaves false,
    // so a second press during the exit returns here.
    if (!std::exchange(_isListenToButtonClicks, false))
        return;
    _view->playMenuExitAnimation({this, [this] {
                                      _toolbar->hide();
                                      _mainMenuFinishedEvent.invoke();
                                  }});
}

void MainMenuViewController::onDestroy()
{
    _soundManager->destroy();
    _backgroundMusicPlayer->stop();
    ModeViewController::onDestroy();
}

} // namespace lunko
