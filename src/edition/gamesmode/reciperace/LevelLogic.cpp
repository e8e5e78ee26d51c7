/*
 * Forwards level events to the view, in a plain variant and a tutorial variant. The tutorial adds
 * a timer whose ticks give hints for the current target, until removeBlackShade resets it.
 */
#include "edition/gamesmode/reciperace/LevelLogic.h"

#include "edition/gamesmode/reciperace/RecipeRaceView.h"

namespace lunko::reciperace {

void LevelLogic::showLevelIntro()
{
    _view->showLevelIntro();
    _view->addKitchenScene();
}

void LevelLogic::showBadLevelEndScene()
{
    _view->showBadLevelEndingKitchenScene(false);
}

TutorialLevelLogic::TutorialLevelLogic(Ref<IRecipeRaceView> view)
    : _view(std::move(view)), _hintTimer(HINT_DELAY, TOTAL_HINT_INTERVALS, {this, [this] { onHintTick(); }})
{}

void TutorialLevelLogic::showLevelIntro()
{
    _view->showTutorialLevelIntro();
}

void TutorialLevelLogic::startHints(Target target)
{
    _target = target;
    // Clears the count, so a new target gets its full run of hints even when the previous run was
    // under way.
    _hintTimer.reset();
    _hintTimer.start();
}

void TutorialLevelLogic::onHintTick()
{
    // With two intervals of 5000 ms, the tick at 5 s speaks the hint and the one at 10 s points at
    // the place.
    const bool isPointer = _hintTimer.currentCount() == TOTAL_HINT_INTERVALS;
    if (_target == Target::Park)
        isPointer ? _view->pointThePark() : _view->playParkHintSound();
    else
        isPointer ? _view->pointTheSchool() : _view->playSchoolHintSound();
}

void TutorialLevelLogic::removeBlackShade()
{
    _hintTimer.reset();
    _view->removeTutorial();
}

void TutorialLevelLogic::showBadLevelEndScene()
{
    _view->showBadLevelEndingKitchenScene(true);
}

} // namespace lunko::reciperace
