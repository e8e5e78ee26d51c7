/*
 * Steps the controller from no match to partial and then to full match, where further healthy
 * catches leave the state alone.
 */
#include "edition/gamesmode/catchme/states/ScoreStates.h"

#include "edition/gamesmode/catchme/CatchMeGameController.h"

namespace lunko::catchme {

void NoMatchScoreState::setNextState(CatchMeGameController& controller)
{
    controller.setScoreState(controller.getPartialMatchState());
}

void PartialScoreState::setNextState(CatchMeGameController& controller)
{
    controller.setScoreState(controller.getFullMatchState());
}

} // namespace lunko::catchme
