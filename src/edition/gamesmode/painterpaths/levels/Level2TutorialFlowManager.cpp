/*
 * Runs a lesson of a single move: when the shade has entered, a prompt animation plays, and a
 * figure put on the shop or the school removes it and completes the flow. Lifts go to the rules
 * unfiltered.
 */
#include "edition/gamesmode/painterpaths/levels/Level2TutorialFlowManager.h"

#include "edition/LunkoTownBoardSet.h"

namespace lunko::painterpaths {

void Level2TutorialFlowManager::startFlow()
{
    _tutorial->blackShadeEnteredEvent().set({this, [this] { _tutorial->playAnimationFigureToShopSchool(); }});
    _tutorial->enterBlackShade();
}

void Level2TutorialFlowManager::handleElementAttached(const std::string& figureAlias, const std::string& locationAlias)
{
    // Other places are dropped before the rules see them, and the lesson stays open.
    if (locationAlias != LunkoTownBoardSet::SHOP && locationAlias != LunkoTownBoardSet::SCHOOL)
        return;
    _detachAttachLogic->handleElementAttached(figureAlias, locationAlias);
    _tutorial->removeAnimationFigureToShopSchool();
    tutorialFlowCompleteEvent().invoke();
}

void Level2TutorialFlowManager::handleElementDetached(const std::string& figureAlias, const std::string& locationAlias)
{
    _detachAttachLogic->handleElementDetached(figureAlias, locationAlias);
}

} // namespace lunko::painterpaths
