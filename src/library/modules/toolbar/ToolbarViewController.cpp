/*
 * Runs the toolbar as a small state machine, in which _currentState decides whether a press on the
 * board or the end of an animation counts. It goes from Entering, by way of ModeSelected if a
 * button is touched, to Exited, and a press returns it to Entering; cancel leaves it Disabled
 * until it is enabled again. A choice is held in _currentModeIndex and announced only when the
 * toolbar has left. In the tutorial, leaving without a choice starts the timer that brings up the
 * guide.
 */
#include "library/modules/toolbar/ToolbarViewController.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/Runtime.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<ToolbarViewController>();

} // namespace

ToolbarViewController::ToolbarViewController(const Ref<IToolbarView>& view, const Ref<ISoundMixer>& soundMixer,
                                             const Ref<ModeViewControllerProvidersCollection>& modes,
                                             Ref<IBoardGuidesProvider> boardGuidesProvider)
    : ViewController(view), _view(view), _modeIndicatorsControllers(modes->modeIndicators()),
      _soundManager(soundMixer->newSoundManager()), _boardGuidesProvider(std::move(boardGuidesProvider))
{
    _view->initPlayers(_soundManager->newSoundPlayer());
    _view->toolbarAnimationEndedEvent().set({this, &ToolbarViewController::onToolbarAnimationEnded});
    _view->modeSelectedEvent().set({this, &ToolbarViewController::onModeSelectedEvent});
}

void ToolbarViewController::enableToolbar()
{
    _view->enter();
    // Set before handleAction, which from Exited would enter a second time and fire
    // toolbarWillShowEvent.
    _currentState = State::Entering;
    handleAction(); // Counts as a press, so that a real one just afterwards is taken for a bounce.
}

void ToolbarViewController::startToolbarTutorial()
{
    _isInTutorialMode = true;
    enableToolbar();
}

void ToolbarViewController::cancel()
{
    _currentState = State::Disabled;
    stopGuiding();
    removeIndicators();
    _view->cancel();
}

void ToolbarViewController::handleAction()
{
    const Milliseconds now = runtime().now();
    // After a press taken at 10000 ms, one at 10500 is dropped and one at 10501 is taken. A
    // dropped press does not move the mark, while one that passes here in the wrong state does.
    if (now - _lastActionHandleTime <= MIN_TIME_BETWEEN_ACTIONS_IN_MS)
        return;
    _lastActionHandleTime = now;
    if (_currentState != State::Exited)
        return;

    _toolbarWillShowEvent.invoke();
    stopGuiding();
    _view->enter();
    _currentState = State::Entering;
}

void ToolbarViewController::onModeSelectedEvent(int modeIndex)
{
    if (std::exchange(_isInTutorialMode, false)) {
        LOGGER.debug("Mode selected, stopping and destroying board guide tutorial");
        stopGuiding();
    }
    _currentModeIndex = modeIndex;
    // The mode's index is also its position in the list of indicators; at throws when there is
    // none.
    IModeIndicatorViewController& indicator = *_modeIndicatorsControllers.at(modeIndex);
    indicator.addToView(*_view);
    indicator.enterIndicator();
    _currentState = State::ModeSelected;
}

void ToolbarViewController::onToolbarAnimationEnded()
{
    if (_currentState != State::Entering && _currentState != State::ModeSelected)
        return;

    // First, so that the toolbar can be called back whatever becomes of the mode that was chosen.
    if (std::exchange(_currentState, State::Exited) == State::ModeSelected) {
        removeIndicators();
        _modeSelectedEvent.invoke(_currentModeIndex);
    }
    _toolbarDidExitEvent.invoke();
    if (_isInTutorialMode)
        _timer.start();
}

void ToolbarViewController::removeIndicators()
{
    // Also reaches indicators that were never added, as when cancel comes before any choice.
    for (const Ref<IModeIndicatorViewController>& indicator : _modeIndicatorsControllers)
        indicator->removeFromView(*_view);
}

void ToolbarViewController::startBoardClickGuide()
{
    // The endless timer also ticks while a guide is on show. One that has finished by itself has
    // been cleared, so the next tick brings a new one.
    if (_clickOnBoardGuideViewCtrl)
        return;
    _clickOnBoardGuideViewCtrl = _boardGuidesProvider->clickOnBoardGuideController();
    _clickOnBoardGuideViewCtrl->boardGuideFinishedEvent().set({this, &ToolbarViewController::stopBoardGuide});
    LOGGER.debug("Show board guide");
    presentModalViewController(_clickOnBoardGuideViewCtrl);
    _clickOnBoardGuideViewCtrl->startBoardGuide();
}

void ToolbarViewController::stopBoardGuide()
{
    // Cleared before the guide is stopped, so that a finished event raised by the stopping finds
    // nothing left to do and the modal is dismissed once.
    if (const auto guide = std::exchange(_clickOnBoardGuideViewCtrl, nullptr)) {
        LOGGER.debug("Stop board guide");
        guide->stopBoardGuide();
        dismissModalViewController(true);
    }
}

void ToolbarViewController::stopGuiding()
{
    _timer.stop();
    stopBoardGuide();
}

void ToolbarViewController::onDestroy()
{
    stopGuiding();
    _soundManager->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
