/*
 * Links the connection screen to the toy manager. Once the view is ready it starts the invitation
 * and asks for a connection; a connected board leads to the success animation, and only the end of
 * that passes the serial number on.
 */
#include "library/modules/toymanagement/ToyManagementViewController.h"

namespace lunko {

ToyManagementViewController::ToyManagementViewController(const Ref<IToyManagementView>& view,
                                                         Ref<IToyManager> toyManager,
                                                         const Ref<ISoundMixer>& soundMixer)
    : ViewController(view), _view(view), _toyManager(std::move(toyManager)),
      _soundManager(soundMixer->newSoundManager())
{
    _view->setSoundPlayer(_soundManager->newSoundPlayer());
    _view->setNarrationSoundPlayer(_soundManager->newSoundPlayer());
    _view->viewReadyEvent().set({this, &ToyManagementViewController::onViewReady});
    // Set before connect is called, so that an early answer is not missed.
    _toyManager->connectedEvent().set({this, &ToyManagementViewController::onToyConnected});
    _toyManager->disconnectedEvent().set({this, [this] { _hasLostBoard = true; }});
}

void ToyManagementViewController::onViewReady()
{
    _view->showTryingToConnectAnimation();
    _toyManager->connect();
    _viewReadyEvent.invoke();
}

void ToyManagementViewController::onToyConnected(const std::string& serialNumber)
{
    _hasLostBoard = false;
    // The serial number is captured by value, because the handler can run after this call has
    // ended and its reference is gone.
    _view->showConnectedAnimation({this, [this, serialNumber] { _toyConnectedEvent.invoke(serialNumber); }});
}

void ToyManagementViewController::onDestroy()
{
    _soundManager->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
