/*
 * Teaches recording in three scripted segments: placing the main figure, placing a second one, and
 * lifting the main figure and putting it back. For each, a board guide and a repeating prompt ask
 * for the move, the matching board event accepts it, and openSegment starts the recording. The
 * stop command of a segment closes it and asks for the next move; the third finishes the story and
 * enables the finish button. `_currentState` decides which board events count. Finishing and
 * skipping both go through end, which closes the camera menu before it reports.
 */
#include "library/modules/createmode/tutorial/CreateTutorialViewController.h"

#include "library/modules/createmode/command/tutorial/TutorialCommands.h"
#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {

namespace {
const auto LOGGER = LogManager::getLogger<CreateTutorialViewController>();
}

CreateTutorialViewController::CreateTutorialViewController(
    Ref<ICreateCameraMenuViewController> cameraMenu, const Ref<ICreateTutorialView>& view,
    Ref<IMicrophoneChecker> microphoneChecker, Ref<IAttachDetachFigureBoardGuideViewController> attachDetachGuide,
    Ref<IPlaceFigureBoardGuideViewControllerProvider> placeFigureGuideProvider,
    Ref<ICreateModeTutorialFigures> tutorialFigures, const Ref<ISoundMixer>& soundMixer)
    : RecordingController(view, std::move(cameraMenu), std::move(microphoneChecker)), _tutorialView(view),
      _attachDetachGuideController(addResourcesToDestroy(std::move(attachDetachGuide))),
      _placeFigureBoardGuideProvider(std::move(placeFigureGuideProvider)),
      _soundManager(addResourcesToDestroy(soundMixer->newSoundManager())), _tutorialFigures(std::move(tutorialFigures))
{
    view->viewReadyEvent().set({this, &CreateTutorialViewController::onViewReady});
    view->tutorialIntroAnimationCompleteEvent().set({this, &CreateTutorialViewController::askForMainFigure});
    view->skipButtonClickedEvent().set({this, &CreateTutorialViewController::skip});
    LOGGER.debug("Create tutorial started");
}

void CreateTutorialViewController::setUpCommands()
{
    // An ending tutorial has finished its segment, so no notice follows.
    auto& mapper = commandClassesToHandlersMapper();
    // Each stop command belongs to one segment and leads on to the next stage: main figure, second
    // figure, move on the spot, finish.
    mapper.mapClassToHandler<TutorialStopMainFigureRecordCommand>([this](const auto&) { askForSecondFigure(); });
    mapper.mapClassToHandler<TutorialStopSecondFigureRecordCommand>([this](const auto&) { askToMoveMainFigure(); });
    mapper.mapClassToHandler<TutorialStopMoveFigureOnSpotRecordCommand>([this](const auto&) { finishRecording(); });
    RecordingController::setUpCommands();
}

void CreateTutorialViewController::handleElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    const Placement placement{figure, location};
    switch (_currentState) {
    case State::PlaceMainFigureGuide:
        // The state stays the same while the narration and the segment run, so without the check
        // for an empty `_mainFigure` a figure that is lifted and put back would be accepted again.
        if (!_mainFigure && figure->alias() == _tutorialFigures->tutorialMainFigure())
            acceptMainFigure(placement);
        break;
    case State::PlaceSecondFigureGuide:
        // The second figure needs a place of its own: if the main figure was accepted at one
        // location, an attachment reported there is ignored.
        if (!_secondFigure && figure->alias() == _tutorialFigures->secondTutorialFigure() &&
            location->alias() != _mainFigure->location->alias())
            acceptSecondFigure(placement);
        break;
    case State::MoveFigureOnSpotGuide:
        // Only the main figure on its first location counts; on another location it is ignored and
        // the guide stays.
        if (placement == _mainFigure)
            acceptMainFigureOnSpot();
        break;
    default: break;
    }
}

void CreateTutorialViewController::handleElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    // The exchange comes last, so the flag is set only by a detachment that matches. The first one
    // finds false and goes on to record the exit; later ones find true and return.
    if (_currentState != State::MoveFigureOnSpotGuide || Placement{figure, location} != _mainFigure ||
        std::exchange(_mainFigureRecordingSecondTime, true))
        return;
    themes()->exitFigure(figure->alias());
    record<TutorialExitFigureCommand>(figure, location);
}

void CreateTutorialViewController::onCameraMenuReady()
{
    // Loading waits for the camera menu; the view answers with its ready event, which leads to
    // onViewReady.
    _tutorialView->startLoadingView(_soundManager->newSoundPlayer());
}

void CreateTutorialViewController::onViewReady()
{
    controllerReadyEvent().invoke();
    // Stays disabled until handleFinishCommand, so the story cannot be finished halfway.
    cameraMenu()->disableFinishButton();
    _tutorialView->playTutorialIntro();
}

void CreateTutorialViewController::askForMainFigure()
{
    // The intro can still end while the camera menu closes after a skip. Setting the state then
    // would overwrite the skipped state that end reads later.
    if (isClosing())
        return;
    _currentState = State::PlaceMainFigureGuide;
    showGuide(_placeFigureBoardGuideProvider->get(), _tutorialFigures->tutorialMainFigure());
    _tutorialView->playTutorialMainFigureSound();
}

void CreateTutorialViewController::acceptMainFigure(const Placement& placement)
{
    // Stored first, because it blocks a second acceptance and handleStartCommand reads it.
    _mainFigure = placement;
    removeGuide();
    enterListening(placement);
    // Recording starts only when the narration has ended, so the figure listens until then.
    _tutorialView->playRememberToRecordYourVoice({this, [this] { record<StartCommand>(); }});
}

void CreateTutorialViewController::handleStartCommand(const StartCommand&)
{
    // value() throws if no main figure has been accepted, so the start command must not come
    // earlier.
    openSegment<PlaceTutorialMainFigureCommand>(_mainFigure.value());
}

void CreateTutorialViewController::askForSecondFigure()
{
    closeSegment();
    _currentState = State::PlaceSecondFigureGuide;
    LOGGER.debug("Stopped recording first figure, showing board guide for second figure");
    // removeGuide destroyed the guide for the main figure, so the provider is asked again.
    showGuide(_placeFigureBoardGuideProvider->get(), _tutorialFigures->secondTutorialFigure());
    _tutorialView->playPlaceTutorialSecondFigure();
}

void CreateTutorialViewController::acceptSecondFigure(const Placement& placement)
{
    _secondFigure = placement;
    removeGuide();
    record<ThemeCommand>(themes()->currentThemeName());
    enterListening(placement);
    // As with the main figure, the segment opens only after the narration; if that is stopped, no
    // segment opens.
    _tutorialView->playGreatSound({this, [this] { openSegment<PlaceTutorialSecondFigureCommand>(*_secondFigure); }});
}

void CreateTutorialViewController::askToMoveMainFigure()
{
    closeSegment();
    _currentState = State::MoveFigureOnSpotGuide;
    LOGGER.debug("Stopped recording second figure, showing board guide to detach and reattach first figure");
    showGuide(_attachDetachGuideController, _tutorialFigures->tutorialMainFigure());
    _tutorialView->playTutorialMainFigureMovedOnSpot();
}

void CreateTutorialViewController::acceptMainFigureOnSpot()
{
    removeGuide();
    // No narration follows here to replace the prompt, which would otherwise go on repeating
    // during the recording.
    _tutorialView->stopPlayers();
    // The detachment took the figure off the stage. It has to enter again before openSegment,
    // which makes the last entered figure speak.
    themes()->enterFigure(_mainFigure->figure->alias(), _mainFigure->location->alias());
    openSegment<MoveTutorialMainFigureOnSpotCommand>(*_mainFigure);
}

void CreateTutorialViewController::finishRecording()
{
    record<FinishCommand>();
    // In this state the board handlers ignore whatever is attached or detached.
    _currentState = State::RecordingFinished;
}

void CreateTutorialViewController::handleFinishCommand(const FinishCommand&)
{
    _tutorialView->playFantasticSound();
    cameraMenu()->enableFinishButton();
    cameraMenu()->blinkFinishButton();
    closeSegment();
}

void CreateTutorialViewController::onFinishButton()
{
    // A second press, or one after a skip, must not end the tutorial twice.
    if (isClosing())
        return;
    end(State::TutorialFinished);
    LOGGER.debug("Finish button clicked");
}

void CreateTutorialViewController::skip()
{
    if (isClosing())
        return;
    // Before the end is reported, because CreateTutorialSwitcher destroys the recorder as soon as
    // it hears of it.
    finishSegmentUnderWay();
    end(State::TutorialSkipped);
    LOGGER.debug("Create tutorial skipped");
}

void CreateTutorialViewController::end(State finalState)
{
    // Set before the menu closes, because the handler below reads it to choose the state to
    // report. Only TutorialSkipped gives the skipped state, on which the switcher drops the
    // remaining steps.
    _currentState = finalState;
    removeGuide();
    closeCameraMenu({this, [this] {
                         // The view falls silent before the report, as the listener may destroy
                         // this controller in answer to it.
                         _tutorialView->destroyTemporaryResources();
                         controllerDeactivatedEvent().invoke(_currentState == State::TutorialSkipped
                                                                 ? CreateTutorialConstants::STATE_TUTORIAL_SKIPPED
                                                                 : CreateTutorialConstants::STATE_TUTORIAL_FINISHED);
                     }});
}

void CreateTutorialViewController::finishSegmentUnderWay()
{
    // Between segments, as while a guide is shown, nothing is being recorded and no finish command
    // is added. There may be no recorder at all if the controller is destroyed before its start.
    if (storyRecorder() && storyRecorder()->isRecording())
        record<FinishCommand>();
}

template <class Command>
void CreateTutorialViewController::openSegment(const Placement& placement)
{
    // A narration that ends while the camera menu closes still calls its handler, which must not
    // start a new recording.
    if (isClosing())
        return;
    themes()->setLastEnteredFigureToSpeak();
    cameraMenu()->startRecording();
    // Each segment names the theme before its figure command.
    record<ThemeCommand>(themes()->currentThemeName());
    record<Command>(placement.figure, placement.location);
}

void CreateTutorialViewController::closeSegment()
{
    cameraMenu()->stopRecording();
    themes()->setLastEnteredFigureToIdle();
}

void CreateTutorialViewController::enterListening(const Placement& placement)
{
    themes()->enterFigure(placement.figure->alias(), placement.location->alias());
    // A figure listens from its entry until openSegment lets it speak.
    themes()->setLastEnteredFigureToIdle();
}

void CreateTutorialViewController::showGuide(Ref<IFigureBoardGuideViewController> guide, const std::string& figureAlias)
{
    // Takes away the camera menu, which removeGuide presents again later.
    dismissModalViewController();
    _shownGuide = std::move(guide);
    _shownGuide->configureAvailableFiguresForGuide({figureAlias});
    // Set before the guide starts, so that its end is not missed. A guide that finishes by itself
    // is removed without the move being accepted, and the state goes on waiting for it.
    _shownGuide->boardGuideFinishedEvent().set({this, &CreateTutorialViewController::removeGuide});
    presentModalViewController(_shownGuide);
    _shownGuide->startBoardGuide();
}

void CreateTutorialViewController::removeGuide()
{
    // A guide that has finished by itself is already gone when the figure is accepted; the camera
    // menu is then presented and must not be presented again.
    if (!_shownGuide)
        return;
    dismissModalViewController();
    destroyAndReset(_shownGuide);
    presentModalViewController(cameraMenu());
}

void CreateTutorialViewController::onDestroy()
{
    // While the recorder can still take the finish command, so that a segment under way is
    // completed before the base class is destroyed.
    finishSegmentUnderWay();
    dismissModalViewController();
    destroyAndReset(_shownGuide);
    RecordingController::onDestroy();
}

} // namespace lunko
