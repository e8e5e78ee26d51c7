/*
 * Leads through the tutorial by running four controllers one after another, each started by the
 * handler that hears the one before it end. All of them share one story recorder, made here before
 * the first step starts. Board events go to whichever step the presenter names as its listener. A
 * skip or the end of the last step destroys the recorder, reports the ending state, and then
 * destroys the steps.
 */
#include "library/modules/createmode/tutorial/CreateTutorialSwitcher.h"

namespace lunko {

namespace {

// Indexed like `_steps`, so both must keep the same order and length.
constexpr std::string_view STEP_STATES[] = {CreateTutorialSwitcher::STATE_RECORD_TUTORIAL_ACTIVE,
                                            CreateTutorialSwitcher::STATE_SELECT_WATCH_BTN_TUTORIAL_ACTIVE,
                                            CreateTutorialSwitcher::STATE_WATCH_ACTIVE,
                                            CreateTutorialSwitcher::STATE_SELECT_RECORD_BTN_TUTORIAL_ACTIVE};

} // namespace

CreateTutorialSwitcher::CreateTutorialSwitcher(Ref<ICreateTutorialSwitcherView> view,
                                               Ref<ICreateTutorialViewController> recordTutorial,
                                               Ref<ICreateSelectWatchTutorialController> selectWatchTutorial,
                                               Ref<ICreateWatchViewController> watch,
                                               Ref<ICreateSelectRecordTutorialController> selectRecordTutorial,
                                               Ref<ICreatedStoryRecorderProvider> storyRecorderProvider)
    : CreateModeController(std::move(view)), _steps{std::move(recordTutorial), std::move(selectWatchTutorial),
                                                    std::move(watch), std::move(selectRecordTutorial)},
      _storyRecorderProvider(std::move(storyRecorderProvider))
{}

void CreateTutorialSwitcher::startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes)
{
    CreateModeController::startController(std::move(storyRecorder), std::move(createThemes));
    controllerReadyEvent().invoke();
    // The steps work with this recorder and not with the one handed in, which only goes to the
    // base class. It must exist before startStep passes it on.
    _storyRecorder = _storyRecorderProvider->createTutorial(*_steps.at(0));
    startStep(0);
}

void CreateTutorialSwitcher::startStep(std::size_t index)
{
    _currentState = STEP_STATES[index];
    // The handler keeps its own index. After 0, 1 and 2 it starts the next step; after 3, since 3
    // + 1 equals the four steps, it ends the tutorial as finished. A skipped state ends it at
    // whatever index it comes.
    const auto onDeactivated = [this, index](const std::string& endingState) {
        if (endingState == CreateTutorialConstants::STATE_TUTORIAL_SKIPPED)
            end(endingState);
        else if (index + 1 == _steps.size())
            end(CreateTutorialConstants::STATE_TUTORIAL_FINISHED);
        else
            startStep(index + 1);
    };
    _presenter.start(_steps[index], _storyRecorder, themes(), {this, onDeactivated});
}

void CreateTutorialSwitcher::end(const std::string& endingState)
{
    // Before the report: this deletes the voice file, which the next recording writes too.
    destroyAndReset(_storyRecorder);
    controllerDeactivatedEvent().invoke(endingState);
    releaseSteps();
}

void CreateTutorialSwitcher::releaseSteps()
{
    dismissModalViewController();
    // Each step leaves the list once it is destroyed, so when onDestroy follows an ended tutorial,
    // no step is destroyed twice.
    for (; !_steps.empty(); _steps.pop_back())
        _steps.back()->destroy();
}

void CreateTutorialSwitcher::handleElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    // Without a listener the event is dropped, here and in the two methods below.
    if (ICreateModeController* step = _presenter.boardListener())
        step->handleElementAttached(figure, location);
}

void CreateTutorialSwitcher::handleElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (ICreateModeController* step = _presenter.boardListener())
        step->handleElementDetached(figure, location);
}

void CreateTutorialSwitcher::handleElementDetachedAttached(const Ref<ToyFigure>& figure,
                                                           const Ref<ToyLocation>& location)
{
    if (ICreateModeController* step = _presenter.boardListener())
        step->handleElementDetachedAttached(figure, location);
}

void CreateTutorialSwitcher::onDestroy()
{
    // The steps first, so that a segment under way is still written.
    releaseSteps();
    destroyAndReset(_storyRecorder);
    CreateModeController::onDestroy();
}

} // namespace lunko
