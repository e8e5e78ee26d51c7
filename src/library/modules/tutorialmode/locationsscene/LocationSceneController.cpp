/*
 * Has the child carry the host to every location on the board. A guide asks for the host first;
 * placing it ends the guide and presents that location, and each later placing presents another.
 * When a narration ends, the scene either starts the reminder timer or, with no location left to
 * visit, completes. _locationsToVisit steers all of this: it picks the narration, the suggestion
 * and the end.
 */
#include "library/modules/tutorialmode/locationsscene/LocationSceneController.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/toy/ToyFigure.h"
#include "library/toy/ToyLocation.h"
#include "library/util/ArrayShuffler.h"

namespace lunko {

namespace {

const auto LOGGER = LogManager::getLogger<LocationSceneController>();

} // namespace

LocationSceneController::LocationSceneController(
    const Ref<ILocationSceneView>& view, const Ref<IBoardSet>& boardSet,
    Ref<IPlaceFigureBoardGuideViewController> placeFigureBoardGuideViewController)
    : SceneController(view, *boardSet), _view(view),
      _placeFigureBoardGuideController(std::move(placeFigureBoardGuideViewController)),
      _locationsToVisit(boardSet->locationsAliases()), _locationCount(_locationsToVisit.size())
{
    _view->presentLocationCompleteEvent().set({this, &LocationSceneController::handlePresentLocationComplete});
}

void LocationSceneController::setAssets(const Ref<IMainTutorialAssets>& assets)
{
    SceneController::setAssets(assets);
    // Set before the load is asked for; the close-ups can be set up only when their assets have
    // arrived.
    _view->customAssetsReadyEvent().set({this, [this] { _view->setLocationArmatures(); }});
    _view->loadCustomAssets();
}

void LocationSceneController::start(ISoundManager& soundManager)
{
    LOGGER.debug("Starting main tutorial presenting locations scene");
    SceneController::start(soundManager);
    // Hidden before it is added, so that the host is not seen until it is placed and teleports in.
    mainFigure()->hideFigure();
    mainFigure()->addToView(*_view);
    startPlaceFigureBoardGuide();
}

void LocationSceneController::startPlaceFigureBoardGuide()
{
    _currentState = State::STATE_MAIN_TUTORIAL_FIGURE_DISPLAYING;
    // If the guide ends and the host has still not been placed, the view goes on asking.
    _placeFigureBoardGuideController->boardGuideFinishedEvent().set(
        {this, [this] { _view->startTimedPlaceMeSound(); }});
    _placeFigureBoardGuideController->configureAvailableFiguresForGuide({hostAlias()});
    _placeFigureBoardGuideController->startBoardGuide(_view->assets().narrationLocationPlaceMe());
    presentModalViewController(_placeFigureBoardGuideController);
}

void LocationSceneController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (figure->alias() != hostAlias())
        return;
    // The first placing ends the guide and then falls through to the check below, so that same
    // location is presented and not lost.
    if (_currentState == State::STATE_MAIN_TUTORIAL_FIGURE_DISPLAYING) {
        _placeFigureBoardGuideController->stopBoardGuide();
        dismissModalViewController(true);
        _currentState = State::STATE_PRESENTING_LOCATIONS;
    }
    if (_currentState == State::STATE_PRESENTING_LOCATIONS)
        presentLocation(location->alias());
}

void LocationSceneController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>&)
{
    if (figure->alias() == hostAlias())
        mainFigure()->removeFromLocation();
}

void LocationSceneController::presentLocation(const std::string& locationAlias)
{
    LOGGER.debug("Presenting location: {0}", locationAlias);
    // The reminder, the suggestion and any running narration end before the new location is shown,
    // or their completions would act on the wrong one.
    _timerNoAttachActivity.stop();
    mainFigure()->hideSuggestionWhenAttached();
    stopAllActions();

    mainFigure()->setOnLocation(locationAlias);
    _mainFigureLocationAlias = locationAlias;
    _view->setLocationBackground(locationAlias);
    // Erased before the narration is chosen, since the choice goes by what is left. A location
    // visited before is no longer in the list and is simply presented again.
    std::erase(_locationsToVisit, locationAlias);
    mainFigure()->teleportIn({this, &LocationSceneController::presentCurrentLocation});
}

void LocationSceneController::presentCurrentLocation()
{
    mainFigure()->generalTalkLoop();
    mainFigure()->mouthSpeak();
    // With six locations, the first visit leaves 5, and 5 + 1 is 6, so the first narration plays;
    // the next four visits leave 4 to 1 and play the plain one; the sixth leaves 0 and plays the
    // last. On a board with a single location the last narration wins, as it is checked first.
    if (_locationsToVisit.empty())
        _view->playNarrationsAtLastLocation(_mainFigureLocationAlias);
    else if (_locationsToVisit.size() + 1 == _locationCount)
        _view->playNarrationsAtFirstLocation(_mainFigureLocationAlias);
    else
        _view->playNarrationsForLocation(_mainFigureLocationAlias);
}

void LocationSceneController::handlePresentLocationComplete()
{
    mainFigure()->stopAllAnimations();
    mainFigure()->playGeneralWaitAnimationsInLoop();
    // The scene is complete only when the last location's narration has been heard, not when the
    // host is put there.
    if (!_locationsToVisit.empty())
        return startSuggestionTimer();
    LOGGER.debug("Main tutorial present locations scene complete");
    invokeCompleteEvent();
}

void LocationSceneController::startSuggestionTimer()
{
    _timerNoAttachActivity.start();
}

void LocationSceneController::onTimerTick()
{
    mainFigure()->stopAllAnimations();
    mainFigure()->hideSuggestionWhenAttached();
    suggestNextLocation();
}

void LocationSceneController::suggestNextLocation()
{
    // Taking the first of the shuffled list makes the choice random. The list is not empty,
    // because the timer is started only while locations remain.
    const std::string alias = ArrayShuffler::shuffleVectorOfStrings(_locationsToVisit).at(0);
    // Remembered for the end of the narration, when the host may have been placed or lifted.
    const bool isAttached = mainFigure()->isAttached();
    LOGGER.debug("Suggesting next visiting location to be: {0}", alias);
    mainFigure()->showSuggestionBubble(alias);
    mainFigure()->mouthSpeak();
    _view->playNarrationLocationNotVisited(alias, {this, [this, isAttached] { endSuggestion(isAttached); }});
}

void LocationSceneController::endSuggestion(bool wasAttached)
{
    mainFigure()->mouthShut();
    // A standing host goes back to waiting in its close-up, while one that stands nowhere has to
    // leave the view's foreground with its bubble.
    if (wasAttached) {
        mainFigure()->stopGeneralTalkLoopAnimations();
        mainFigure()->playGeneralWaitAnimationsInLoop();
    } else {
        mainFigure()->stopAllAnimations();
        mainFigure()->hideSuggestionWhenDetached();
    }
}

void LocationSceneController::stopAllActions()
{
    mainFigure()->stopAllAnimations();
    _view->stopAllActions();
}

void LocationSceneController::onDestroy()
{
    // The guide belongs to this scene and is destroyed with it, whether or not it was ever
    // started.
    _placeFigureBoardGuideController->destroy();
    SceneController::onDestroy();
}

} // namespace lunko
