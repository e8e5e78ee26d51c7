/*
 * Drives the guide of the first level: a repeated spoken prompt and a help animation on one
 * armature. The state goes from waiting to show_help and never back, so the help starts at most
 * once. The end of the level then uses that state to decide whether there is help to take away.
 */
#include "edition/gamesmode/catchme/levels/TutorialLevelOneController.h"

#include "edition/gamesmode/catchme/CatchMeGameView.h"

namespace lunko::catchme {

namespace {

constexpr Milliseconds NARRATION_DELAY = 4000;
constexpr int NARRATION_REPEATS = 2;

} // namespace

TutorialLevelOneController::TutorialLevelOneController(ICatchMeAssets& assets, Ref<ISoundPlayer> soundPlayer)
    : _armature(assets.getPooledArmature("catch_me_tutorial")),
      _showHelp(make<AnimationSequenceController>(_armature, AnimationSequence{"enter", "place_fiigure"})),
      _removeHelp(make<AnimationSequenceController>(_armature, AnimationSequence{"figure_placed", "figure_removed"})),
      _narration(TimedSoundPlayerFactory::singleSound(std::move(soundPlayer), assets.tutorialPlaceDoctorSound(),
                                                      NARRATION_DELAY, NARRATION_REPEATS))
{
    _armature->play("zero");
    _view->addChild(_armature->display());
}

void TutorialLevelOneController::addToView(ICatchMeGameView& view)
{
    view.addTutorialView(_view);
}

void TutorialLevelOneController::startLevel(double)
{
    _narration->start();
}

void TutorialLevelOneController::updateTimeLeft(double secondsLeft)
{
    // The states are compared as pointers, which works because _state is only ever set to this
    // class's own constants. An update at exactly 15 seconds does nothing; one at 14.9 starts the
    // help.
    if (secondsLeft < HELP_BELOW_SECONDS && _state == STATE_WAITING) {
        _state = STATE_SHOW_HELP;
        _showHelp->playAnimationSequence();
    }
}

void TutorialLevelOneController::levelEnded()
{
    // Both sequences play on the same armature, so the first is stopped before the second starts.
    if (_state == STATE_SHOW_HELP) {
        _showHelp->stop();
        _removeHelp->playAnimationSequence();
    }
    _narration->stop();
}

void TutorialLevelOneController::onDestroy()
{
    // Stopped here as well, in case the guide is destroyed before its level has ended. The
    // sequence controllers go before the armature they play on.
    _narration->stop();
    _showHelp->destroy();
    _removeHelp->destroy();
    _view->removeFromParent();
    _view->destroy();
    _armature->destroy();
    ITutorialController::onDestroy();
}

} // namespace lunko::catchme
