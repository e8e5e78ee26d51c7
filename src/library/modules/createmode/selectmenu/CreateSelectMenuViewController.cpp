/*
 * Starts the select menu and turns the choice made in it into an ending state. The view's two
 * button events both lead to `finish`, which records the choice and then reports the controller as
 * deactivated with that state.
 */
#include "library/modules/createmode/selectmenu/CreateSelectMenuViewController.h"

namespace lunko {

CreateSelectMenuViewController::CreateSelectMenuViewController(const Ref<ICreateSelectMenuView>& view,
                                                               const Ref<ISoundMixer>& soundMixer,
                                                               Ref<IAnalyticsService> analyticsService)
    : CreateModeController(view), _selectView(view), _analyticsService(std::move(analyticsService))
{
    // The view gets only a reference, while the controller has the manager destroyed with its
    // other resources.
    view->setSoundManager(*addResourcesToDestroy(soundMixer->newSoundManager()));
    view->viewReadyEvent().set({this, [this] { controllerReadyEvent().invoke(); }});
    view->recordButtonUpEvent().set(
        {this, [this] { finish("Create.Recording", CreateSelectMenuConstants::STATE_RECORD_SELECTED); }});
    view->watchButtonUpEvent().set(
        {this, [this] { finish("Create.Watch", CreateSelectMenuConstants::STATE_WATCH_SELECTED); }});
}

void CreateSelectMenuViewController::startController(Ref<ICreatedStoryRecorder> storyRecorder,
                                                     Ref<ICreateThemes> createThemes)
{
    // The base gets the recorder and the themes first, so that they are in its hands before the
    // menu can report anything.
    CreateModeController::startController(std::move(storyRecorder), std::move(createThemes));
    _selectView->showSelectMenu();
}

void CreateSelectMenuViewController::finish(const std::string& analyticsEvent, const std::string& endingState)
{
    _analyticsService->addEvent(analyticsEvent);
    controllerDeactivatedEvent().invoke(endingState);
}

} // namespace lunko
