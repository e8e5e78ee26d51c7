/*
 * Runs a guide from loading to its end. Starting it loads the assets; when they are ready the
 * shade and the narration start together, and once the shade is in, the subclass takes over with
 * its demonstration. The subclass then sends the shade out again, and the guide reports that it
 * has finished.
 */
#include "library/modules/boardguides/BoardGuideView.h"

#include "library/util/Ensure.h"

namespace lunko {

void BoardGuideView::startBoardGuide(Ref<Sound> narration)
{
    // The player comes from `setSoundManager`, which therefore has to be called before the start.
    Ensure::isNotNull(_soundPlayer, "Not allowed for soundManager to be null");
    _narrationSound = std::move(narration);
    _assets->assetsReadyEvent().set({this, &BoardGuideView::onAssetsReady});
    _assets->beginLoad();
}

void BoardGuideView::onAssetsReady()
{
    const Ref<PooledArmature> shade = addResourceToDestroy(_assets->getPooledArmature("guide_blackshade"));
    // Index 0 keeps the shade beneath the demonstration, which is added later.
    addChildAt(shade->display(), 0);

    _boardGuideEnterAnimationsSeqCtrl =
        addResourceToDestroy(make<AnimationSequenceController>(shade, AnimationSequence{"enter", "idle"}));
    _boardGuideEnterAnimationsSeqCtrl->setLastAnimationAsLoop();
    _boardGuideEnterAnimationsSeqCtrl->animationSequenceCompleteEvent().set(
        {this, &BoardGuideView::onBoardGuideEnterAnimationsComplete});
    _boardGuideExitAnimationsCtrl = addResourceToDestroy(make<AnimationController>(shade));

    // With a narration the count is 2, one for the shade's exit and one for the sound, in
    // whichever order they end; without one the exit alone takes it from 1 to 0.
    _countDownEvent.emplace("GuideFinish", _narrationSound ? 2 : 1,
                            Handler<>{this, [this] { _boardGuideFinishedEvent.invoke(); }});
    if (_narrationSound)
        _soundPlayer->playSoundThen(_narrationSound, {this, [this] { _countDownEvent->countDown(); }});
    _boardGuideEnterAnimationsSeqCtrl->playAnimationSequence();
}

PooledArmature& BoardGuideView::addDemonstration(std::string_view armatureName)
{
    _demonstration = addResourceToDestroy(_assets->getPooledArmature(armatureName));
    addChild(_demonstration->display());
    return *_demonstration;
}

void BoardGuideView::playExitBoardGuideAnimation()
{
    _boardGuideExitAnimationsCtrl->play("exit", {this, &BoardGuideView::onBoardGuideExitAnimationComplete});
}

void BoardGuideView::stopBoardGuide()
{
    // Without its handler, a load that ends after the stop can no longer bring the guide in.
    _assets->assetsReadyEvent().remove();
    // A stop may come before the assets are ready, when these do not exist yet.
    if (_demonstration)
        _demonstration->stop();
    if (_boardGuideEnterAnimationsSeqCtrl)
        _boardGuideEnterAnimationsSeqCtrl->stop();
    if (_soundPlayer)
        _soundPlayer->stop();
    _boardGuideStoppedEvent.invoke();
}

} // namespace lunko
