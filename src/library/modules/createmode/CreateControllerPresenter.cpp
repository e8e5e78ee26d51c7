/*
 * Makes a controller current, hooks up its two events and then starts it, so that a signal sent
 * during startController() already finds its handler. The ready event swaps the modal views; the
 * deactivated event hands the ending state to the caller. boardListener() reads the same current
 * controller and returns null before the first start().
 */
#include "library/modules/createmode/CreateControllerPresenter.h"

namespace lunko {

void CreateControllerPresenter::start(Ref<ICreateModeController> controller, Ref<ICreatedStoryRecorder> storyRecorder,
                                      Ref<ICreateThemes> createThemes, Handler<const std::string&> onDeactivated)
{
    _currentCreateController = controller;
    controller->controllerReadyEvent().set({&_host, [this] {
                                                _host.dismissModalViewController();
                                                _currentCreateController->controllerReadyEvent().remove();
                                                _host.presentModalViewController(_currentCreateController);
                                            }});
    controller->controllerDeactivatedEvent().set({&_host, [this, onDeactivated](const std::string& endingState) {
                                                      // Removed before onDeactivated runs, since that may
                                                      // call start() again: by then
                                                      // _currentCreateController is the next controller,
                                                      // and its new handler would be lost.
                                                      _currentCreateController->controllerDeactivatedEvent().remove();
                                                      onDeactivated(endingState);
                                                  }});
    controller->startController(std::move(storyRecorder), std::move(createThemes));
}

ICreateModeController* CreateControllerPresenter::boardListener() const
{
    const bool isListening = _currentCreateController && _currentCreateController->handleAttachAndDetachEnabled();
    return isListening ? _currentCreateController.get() : nullptr;
}

} // namespace lunko
