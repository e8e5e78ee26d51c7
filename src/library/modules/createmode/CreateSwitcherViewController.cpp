/*
 * Drives the mode as a small state machine. Once the view is ready the tutorial state is entered;
 * enterState() picks the controller and hands it to the presenter, and its ending state comes back
 * to onControllerDeactivated(), which looks up the next state in a table and enters it. Board
 * events bypass the table and go to the current controller if it listens. The story recorder is
 * carried from state to state, so the latest one is at hand in the select menu, when watching and
 * when sharing.
 */
#include "library/modules/createmode/CreateSwitcherViewController.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {

namespace {

using Mode = CreateSwitcherViewController;
using Choice = CreateSelectMenuConstants;

const auto LOGGER = LogManager::getLogger<Mode>();

struct Transition {
    std::string_view from;
    std::string_view endingState; ///< "" for any.
    std::string_view to;
    std::string_view logText;
};

/// The first row that fits counts. Without one, the select menu follows.
constexpr Transition TRANSITIONS[] = {
    {Mode::STATE_TUTORIAL_ACTIVE, "", Mode::STATE_RECORDING_ACTIVE,
     "Tutorial skipped or completed, switching to Recording mode"},
    {Mode::STATE_RECORDING_ACTIVE, "", Mode::STATE_SELECT_MENU_ACTIVE, "Recording finished, switching to select menu"},
    {Mode::STATE_SELECT_MENU_ACTIVE, Choice::STATE_RECORD_SELECTED, Mode::STATE_RECORDING_ACTIVE,
     "Recording mode was selected, switching to recording mode"},
    {Mode::STATE_SELECT_MENU_ACTIVE, Choice::STATE_WATCH_SELECTED, Mode::STATE_WATCH_ACTIVE,
     "Watch mode selected, switching to watch mode"},
    {Mode::STATE_SELECT_MENU_ACTIVE, Choice::STATE_FACEBOOK_SELECTED, Mode::STATE_FACEBOOK_ACTIVE, ""},
    {Mode::STATE_WATCH_ACTIVE, "", Mode::STATE_SELECT_MENU_ACTIVE, "Watch mode finished, switching to select menu"},
};

} // namespace

CreateSwitcherViewController::CreateSwitcherViewController(
    const Ref<ICreateSwitcherView>& view, Ref<ICreateModeControllers> createModeControllers,
    Ref<ICreatedStoryRecorderProvider> storyRecorderProvider, const Ref<IBoardSet>& boardSet,
    const Ref<ICreateModeSupportedVisitingFigures>& visitingFigures, const Ref<ISoundMixer>& soundMixer)
    : ModeViewController(view, boardSet, visitingFigures), _view(view),
      _createModeControllers(std::move(createModeControllers)),
      _storyRecorderProvider(std::move(storyRecorderProvider)), _soundManager(soundMixer->newSoundManager())
{
    view->createThemes()->setSoundManager(_soundManager);
    // Until this fires no controller has been started, so _currentState is empty and board events
    // are dropped.
    view->viewReadyEvent().set({this, [this] { enterState(STATE_TUTORIAL_ACTIVE); }});
}

void CreateSwitcherViewController::start()
{
    ModeViewController::start();
    invokeToStopEstablishingShotAnimation();
}

void CreateSwitcherViewController::enterState(std::string_view state)
{
    // Only a view of the text is kept, so the state must outlive this controller, as the STATE_
    // constants do.
    _currentState = state;
    const Ref<ICreateModeController> controller = controllerOf(state);
    // Created before start(), which passes it on. States other than recording reuse the latest
    // one; during the tutorial it is still null.
    if (state == STATE_RECORDING_ACTIVE)
        _storyRecorder = _storyRecorderProvider->create(*controller);
    _presenter.start(controller, _storyRecorder, _view->createThemes(),
                     {this, &CreateSwitcherViewController::onControllerDeactivated});
}

Ref<ICreateModeController> CreateSwitcherViewController::controllerOf(std::string_view state) const
{
    if (state == STATE_TUTORIAL_ACTIVE)
        return _createModeControllers->createTutorialSwitcher();
    if (state == STATE_RECORDING_ACTIVE)
        return _createModeControllers->createRecordViewController();
    if (state == STATE_WATCH_ACTIVE)
        return _createModeControllers->createWatchController();
    if (state == STATE_FACEBOOK_ACTIVE)
        return _createModeControllers->createFacebookController();
    // The select menu, and the fallback for an unknown state.
    return _createModeControllers->createSelectMenuViewController();
}

// Ending the select menu with STATE_WATCH_SELECTED passes over the first two rows for their state
// and the third for its ending state; the fourth fits, and the watch state is entered.
void CreateSwitcherViewController::onControllerDeactivated(const std::string& endingState)
{
    for (const Transition& transition : TRANSITIONS) {
        if (transition.from != _currentState ||
            (!transition.endingState.empty() && transition.endingState != endingState))
            continue;
        if (!transition.logText.empty())
            LOGGER.debug(transition.logText);
        // Leaves the loop at once, as enterState() has changed _currentState: after the tutorial's
        // row, the next row would fit the new recording state and jump on to the select menu.
        return enterState(transition.to);
    }
    // Reached when the sharing state ends, which has no row, or when the select menu ends with a
    // state the table does not list.
    enterState(STATE_SELECT_MENU_ACTIVE);
}

void CreateSwitcherViewController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (ICreateModeController* controller = _presenter.boardListener())
        controller->handleElementAttached(figure, location);
}

void CreateSwitcherViewController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (ICreateModeController* controller = _presenter.boardListener())
        controller->handleElementDetached(figure, location);
}

void CreateSwitcherViewController::onElementDetachedAttached(const Ref<ToyFigure>& figure,
                                                             const Ref<ToyLocation>& location)
{
    if (ICreateModeController* controller = _presenter.boardListener())
        controller->handleElementDetachedAttached(figure, location);
}

void CreateSwitcherViewController::onDestroy()
{
    // The recorder goes before the controllers, since it was created with a reference to the
    // record controller.
    destroyAndReset(_storyRecorder);
    _soundManager->destroy();
    _createModeControllers->destroy();
    ModeViewController::onDestroy();
}

} // namespace lunko
