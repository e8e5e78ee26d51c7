/*
 * Filters the board's moves through a lesson of five steps and forwards to the rules only those
 * that fit the current one. The first three accept the painter alone: onto the park, off it, and
 * onto the town square. After that any figure may move at these two places, until the one whose
 * lift is remembered reaches the opposite end. Both handlers read and advance _currentStep, and a
 * move that does not fit is dropped silently.
 */
#include "edition/gamesmode/painterpaths/levels/Level1TutorialFlowManager.h"

#include "edition/LunkoTownBoardSet.h"

namespace lunko::painterpaths {

using Set = LunkoTownBoardSet;

void Level1TutorialFlowManager::startTutorialIntro()
{
    _tutorial->tutorialIntroCompleteEvent().set({this, [this] { tutorialIntroCompleteEvent().invoke(); }});
    _tutorial->playIntroSound();
}

void Level1TutorialFlowManager::startFlow()
{
    _tutorial->blackShadeEnteredEvent().set({this, [this] { onBlackShadeEntered(); }});
    _tutorial->enterBlackShade();
}

void Level1TutorialFlowManager::handleElementAttached(const std::string& figureAlias, const std::string& locationAlias)
{
    // While the step is still empty no branch matches, so moves made before the shade has entered
    // go nowhere.
    if (_currentStep == STEP1 && figureAlias == Set::PAINTER && locationAlias == Set::PARK)
        onPainterAtPark();
    else if (_currentStep == STEP3 && figureAlias == Set::PAINTER && locationAlias == Set::TOWNSQUARE)
        onPainterAtTownsquare();
    else if (isOnSecondPath(locationAlias))
        onPlacedOnSecondPath(figureAlias, locationAlias);
}

void Level1TutorialFlowManager::handleElementDetached(const std::string& figureAlias, const std::string& locationAlias)
{
    if (_currentStep == STEP2 && figureAlias == Set::PAINTER && locationAlias == Set::PARK) {
        _detachAttachLogic->handleElementDetached(figureAlias, locationAlias);
        _tutorial->removeAnimationB();
        _currentStep = STEP3;
    } else if (isOnSecondPath(locationAlias)) {
        // Each lift here leads to STEP5, but only the one that leaves STEP4 is remembered. If the
        // painter is lifted from the park and then another figure from the town square, the rules
        // hear of both, while painter and park stay on record.
        if (std::exchange(_currentStep, STEP5) == STEP4) {
            _detachedFigureAlias = figureAlias;
            _detachedFigureLocation = locationAlias;
        }
        _detachAttachLogic->handleElementDetached(figureAlias, locationAlias);
    }
}

void Level1TutorialFlowManager::onBlackShadeEntered()
{
    _tutorial->playAnimationPainterAtPark();
    _currentStep = STEP1;
}

void Level1TutorialFlowManager::onPainterAtPark()
{
    _detachAttachLogic->handleElementAttached(Set::PAINTER, Set::PARK);
    _tutorial->removeAnimationA();
    _tutorial->stopNarration();
    _tutorial->playAnimationPainterToTownsquare();
    _currentStep = STEP2;
}

void Level1TutorialFlowManager::onPainterAtTownsquare()
{
    _detachAttachLogic->handleElementAttached(Set::PAINTER, Set::TOWNSQUARE);
    _tutorial->removeAnimationA();
    _tutorial->removeAnimationB();
    _tutorial->removeBlackShade();
    _tutorial->stopNarration();
    _tutorial->playGreatFinishNarration();
    _currentStep = STEP4;
}

void Level1TutorialFlowManager::onPlacedOnSecondPath(const std::string& figureAlias, const std::string& locationAlias)
{
    _detachAttachLogic->handleElementAttached(figureAlias, locationAlias);
    // In STEP4 nothing has been lifted yet, so the rules get the move but the lesson does not
    // advance.
    if (_currentStep != STEP5)
        return;
    // Say the painter was lifted from the park. Any figure put on the park leads back to STEP4, to
    // wait for a new lift; the painter on the town square completes the flow; another figure there
    // changes nothing.
    if (locationAlias == _detachedFigureLocation)
        _currentStep = STEP4;
    else if (figureAlias == _detachedFigureAlias)
        tutorialFlowCompleteEvent().invoke();
}

bool Level1TutorialFlowManager::isOnSecondPath(const std::string& locationAlias) const
{
    return (_currentStep == STEP4 || _currentStep == STEP5) &&
           (locationAlias == Set::PARK || locationAlias == Set::TOWNSQUARE);
}

} // namespace lunko::painterpaths
