/*
 * Plays a figure's entrance and its idle loops on a single armature. A wait loop is a chain of
 * rounds: each shuffles its three animations, plays them once as a sequence, and starts the next
 * round on completion. General and establishing shot waits differ only in the animations they
 * name.
 */
#include "library/modules/tutorialmode/scenesbase/TutorialFigure.h"

#include "library/util/ArrayShuffler.h"

namespace lunko {

TutorialFigure::TutorialFigure(std::string figureAlias, Ref<IArmature> figureArmature)
    : _figureAlias(std::move(figureAlias)), _figureArmature(std::move(figureArmature))
{
    setPosition(POSITION_XY_DEFAULT, POSITION_XY_DEFAULT);
}

void TutorialFigure::teleportIn(Handler<> onComplete)
{
    // The animation starts before the figure is shown, so that its earlier pose does not flash up.
    _figureArmature->play("teleport_in", std::move(onComplete));
    showFigure();
}

void TutorialFigure::playGeneralWaitAnimationsInLoop()
{
    playWaitCycles({"general_wait_1", "general_wait_2", "general_wait_3"});
}

void TutorialFigure::playEstablishingShotWaitAnimationsInLoop()
{
    playWaitCycles({"establish_wait_1", "establish_wait_2", "establish_wait_3"});
}

void TutorialFigure::playWaitCycles(const AnimationSequence& animations)
{
    _waitCycle = make<AnimationSequenceController>(_figureArmature, ArrayShuffler::shuffleVectorOfStrings(animations));
    _waitCycle->animationSequenceCompleteEvent().set({this, [this, animations] { playWaitCycles(animations); }});
    _waitCycle->playAnimationSequence();
}

} // namespace lunko
