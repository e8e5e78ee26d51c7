/*
 * Moves between an establishing shot, where the standing figures wait at their places, and
 * close-ups, where a friend is introduced or the host asks for one who is missing. Placing a
 * friend opens its close-up, and the end of its narration leads back to the establishing shot. If
 * no friend is placed for a while, the timer brings the host's suggestion, which ends in the
 * establishing shot too. Once _friendsToPresent is empty, that shot plays the closing narration
 * and the board guide follows, whose end completes the scene.
 */
#include "library/modules/tutorialmode/friendsscene/FriendsSceneController.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/toy/ToyFigure.h"
#include "library/toy/ToyLocation.h"
#include "library/util/ArrayShuffler.h"
#include "library/util/Ensure.h"

#include <algorithm>

namespace lunko {

namespace {

const auto LOGGER = LogManager::getLogger<FriendsSceneController>();

} // namespace

FriendsSceneController::FriendsSceneController(const Ref<IFriendsSceneView>& view, const Ref<IBoardSet>& boardSet,
                                               Ref<IClickOnBoardGuideViewController> clickOnBoardGuideViewCtrl)
    : SceneController(view, *boardSet), _boardSet(boardSet), _view(view),
      _clickOnBoardGuideViewCtrl(std::move(clickOnBoardGuideViewCtrl)), _friendsToPresent(boardSet->figuresAliases())
{
    // The host introduces the others and is not met itself: a board of five figures leaves four
    // friends.
    std::erase(_friendsToPresent, hostAlias());
    _view->presentFriendCompleteEvent().set({this, &FriendsSceneController::onFriendPresentedComplete});
}

void FriendsSceneController::setAssets(const Ref<IMainTutorialAssets>& assets)
{
    SceneController::setAssets(assets);
    // The listener has to be in place before the load is asked for, or a load that ends at once
    // would go unheard.
    _view->customAssetsReadyEvent().set({this, &FriendsSceneController::figuresAssetsReady});
    _view->loadCustomAssets();
}

void FriendsSceneController::figuresAssetsReady()
{
    initFigures();
    // The establishing shot may have been drawn while _tutorialFigures was still empty, so it is
    // drawn again now that there are figures to show.
    if (_isEstablishingShotVisible)
        refreshEstablishingShotDisplay();
}

void FriendsSceneController::initFigures()
{
    for (const std::string& alias : _boardSet->figuresAliases()) {
        // The host is the same object that mainFigure() returns, not a second figure, so its
        // location holds for the establishing shot and the suggestion alike.
        if (alias == hostAlias())
            _tutorialFigures.push_back(mainFigure());
        else
            _tutorialFigures.push_back(make<TutorialFigure>(alias, _view->assets().getFigureCustomArmature(alias)));
    }
}

const Ref<ITutorialFigure>& FriendsSceneController::tutorialFigure(const ToyFigure& figure) const
{
    // The list is empty until initFigures() has run, and an alias that is not in it fails the
    // check below. Events must therefore not come before the figures are loaded.
    const auto found = std::ranges::find(_tutorialFigures, figure.alias(), &ITutorialFigure::figureAlias);
    Ensure::isTrue(found != _tutorialFigures.end());
    return *found;
}

void FriendsSceneController::start(ISoundManager& soundManager)
{
    LOGGER.debug("Starting main tutorial friends scene");
    SceneController::start(soundManager);
    startTimer();
    goToEstablishingShot();
}

void FriendsSceneController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    const bool isFriend = figure->alias() != hostAlias();
    // Done before the state is looked at, so that any placed friend silences the reminder.
    if (isFriend)
        _timerNoAttachActivity.stop();
    if (_currentState != State::STATE_PRESENT_FRIENDS_ACTIVE)
        return;

    // Before anything else is shown, so that the host does not go on asking while the board has
    // already changed.
    interruptSuggestion();
    const Ref<ITutorialFigure>& placed = tutorialFigure(*figure);
    // While some friend is still to be met, one met before gets its close-up again. With two left,
    // placing one leaves one; placing the same friend once more erases nothing and one is still
    // left. When none is left, figures just take their place in the establishing shot.
    if (isFriend && !_friendsToPresent.empty()) {
        std::erase(_friendsToPresent, figure->alias());
        // stopStandingFigures() passes over a figure that is not attached yet, so this one is
        // stopped here.
        placed->stopAllAnimations();
        return actionsOnPresentFigure(placed, location->alias());
    }
    placed->setOnLocation(location->alias());
    if (_isEstablishingShotVisible)
        refreshEstablishingShotDisplay();
}

void FriendsSceneController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (_currentState == State::STATE_PRESENT_FRIENDS_ACTIVE)
        onDetachFigureAtLocation(*tutorialFigure(*figure), location->alias());
}

void FriendsSceneController::onDetachFigureAtLocation(ITutorialFigure& lifted, const std::string& locationAlias)
{
    // A figure already set on another location is left there when the report of its old one comes
    // late.
    if (lifted.locationAlias() != locationAlias)
        return;
    lifted.removeFromLocation();
    if (_isEstablishingShotVisible) {
        refreshEstablishingShotDisplay();
        _view->showEstablishingShotPlaceHolder();
    }
}

void FriendsSceneController::goToEstablishingShot()
{
    refreshEstablishingShotDisplay();
    _isEstablishingShotVisible = true;
    _view->showEstablishingShotPlaceHolder();
    // With friends still to meet, the shot simply waits for the child or the timer.
    if (!_friendsToPresent.empty())
        return;
    // The refresh above has put a standing host into its waiting loop, which has to end before it
    // talks.
    mainFigure()->stopAllAnimations();
    mainFigure()->mouthSpeak();
    mainFigure()->playEstablishTalk();
    _view->playAllFriendDoneNarration({this, &FriendsSceneController::allFriendsPresentedComplete});
}

void FriendsSceneController::refreshEstablishingShotDisplay()
{
    // Everything is taken down and built up again, so a figure that was moved or lifted does not
    // linger at its old place.
    stopStandingFigures();
    _view->clearEstablishingShot();
    for (const Ref<ITutorialFigure>& figure : _tutorialFigures) {
        if (!figure->isAttached())
            continue;
        const Point point = _boardSet->getEstablishingShootLocationPoint(figure->locationAlias()).value();
        // The cast cuts off the fraction: 120.7 becomes 120.
        figure->setPosition(static_cast<int>(point.x), static_cast<int>(point.y));
        _view->addFigureToEstablishingShot(*figure);
        figure->playEstablishingShotWaitAnimationsInLoop();
    }
}

void FriendsSceneController::showCloseUp(const std::string& locationAlias)
{
    // While this is false, attaching and detaching change only the figures' locations and do not
    // redraw the establishing shot over the close-up.
    _isEstablishingShotVisible = false;
    _view->hideEstablishingShotPlaceHolder();
    _view->setLocationBackground(locationAlias);
}

void FriendsSceneController::actionsOnPresentFigure(const Ref<ITutorialFigure>& figure,
                                                    const std::string& locationAlias)
{
    // Ends a narration still running for another friend, whose completion would otherwise close
    // the new close-up early.
    stopAllActions();
    if (_currentFigure)
        _view->removeFigure(*_currentFigure);
    _currentFigure = figure;
    _view->addFigure(*figure);
    figure->setPosition(TutorialFigure::POSITION_XY_DEFAULT, TutorialFigure::POSITION_XY_DEFAULT);
    figure->setOnLocation(locationAlias);
    showCloseUp(locationAlias);
    LOGGER.debug("Presenting figure {0} at location {1}", figure->figureAlias(), locationAlias);
    // The narration waits until the figure has arrived.
    figure->teleportIn({this, &FriendsSceneController::introduceCurrentFigure});
}

void FriendsSceneController::introduceCurrentFigure()
{
    _currentFigure->playGeneralWaitAnimationsInLoop();
    _view->playFriendPresentNarration(_currentFigure->figureAlias());
}

void FriendsSceneController::onFriendPresentedComplete()
{
    _view->removeFigure(*_currentFigure);
    _view->clearCurrentLocationBackground();
    startTimer();
    goToEstablishingShot();
}

void FriendsSceneController::startTimer()
{
    // With nobody left to suggest there is no reminder, and suggestNextFriend() can count on a
    // list that is not empty.
    if (!_friendsToPresent.empty())
        _timerNoAttachActivity.start();
}

void FriendsSceneController::onTimerTick()
{
    mainFigure()->stopAllAnimations();
    suggestNextFriend();
}

void FriendsSceneController::suggestNextFriend()
{
    MainFigure& host = *mainFigure();
    // Kept for endSuggestion(), which must close the suggestion in the form it was opened even if
    // the host is placed or lifted in between. A host that stands nowhere appears over the
    // establishing shot, without a close-up.
    const bool isAttached = host.isAttached();
    if (isAttached)
        showCloseUp(host.locationAlias());
    host.setPosition(TutorialFigure::POSITION_XY_DEFAULT, TutorialFigure::POSITION_XY_DEFAULT);
    host.addToView(*_view);

    const std::string alias = ArrayShuffler::shuffleVectorOfStrings(_friendsToPresent).at(0);
    host.showSuggestionBubble(alias);
    _isForgetFriendNarrationPlaying = true;
    LOGGER.debug("Suggesting next friend to be presented to be {0}", alias);
    _view->playNarrationForgotFriend(alias, {this, [this, isAttached] { endSuggestion(isAttached); }});
}

void FriendsSceneController::interruptSuggestion()
{
    // Reads the flag and clears it in one step, so a second call does nothing.
    if (!std::exchange(_isForgetFriendNarrationPlaying, false))
        return;
    // The stopped narration does not reach endSuggestion(), so the mouth and the bubble are seen
    // to here.
    _view->stopAllActions();
    mainFigure()->mouthShut();
    mainFigure()->hideBubble();
}

void FriendsSceneController::endSuggestion(bool wasAttached)
{
    _isForgetFriendNarrationPlaying = false;
    mainFigure()->stopAllAnimations();
    // A detached host has to finish leaving before the view changes; an attached one returns at
    // once.
    if (!wasAttached)
        return mainFigure()->hideSuggestionWhenDetached({this, &FriendsSceneController::returnFromSuggestion});
    mainFigure()->hideSuggestionWhenAttached();
    returnFromSuggestion();
}

void FriendsSceneController::returnFromSuggestion()
{
    // Taken out of the close-up first; the establishing shot adds the host again if it is
    // standing.
    mainFigure()->removeFromView(*_view);
    goToEstablishingShot();
}

void FriendsSceneController::allFriendsPresentedComplete()
{
    stopAllActions();
    // From here on the scene no longer reacts to figures being placed or lifted, so the guide is
    // not disturbed.
    _currentState = State::STATE_BOARD_TUTORIAL_DISPLAYING;
    _view->clearEstablishingShot();
    startBoardClickGuide();
}

void FriendsSceneController::startBoardClickGuide()
{
    presentModalViewController(_clickOnBoardGuideViewCtrl);
    _clickOnBoardGuideViewCtrl->boardGuideFinishedEvent().set({this, &FriendsSceneController::finish});
    _clickOnBoardGuideViewCtrl->startBoardGuide();
}

void FriendsSceneController::finish()
{
    dismissModalViewController(true);
    LOGGER.debug("Main tutorial friends scene complete");
    invokeCompleteEvent();
}

void FriendsSceneController::stopAllActions()
{
    // Covers the attached figures only; the host is taken off the view whether it stands or not.
    stopStandingFigures();
    mainFigure()->removeFromView(*_view);
    _view->stopAllActions();
}

void FriendsSceneController::stopStandingFigures()
{
    for (const Ref<ITutorialFigure>& figure : _tutorialFigures)
        if (figure->isAttached())
            figure->stopAllAnimations();
}

void FriendsSceneController::onDestroy()
{
    // Destroyed even if the scene never got as far as showing it.
    _clickOnBoardGuideViewCtrl->destroy();
    for (const Ref<ITutorialFigure>& figure : _tutorialFigures)
        figure->destroy();
    SceneController::onDestroy();
}

} // namespace lunko
