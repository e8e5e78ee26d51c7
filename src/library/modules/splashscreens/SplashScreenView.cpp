/*
 * Plays the two splash animations in order as soon as the assets are ready, and starts the theme
 * in between.
 */
#include "library/modules/splashscreens/SplashScreenView.h"

#include "library/events/RelayEvent.h"

namespace lunko {

SplashScreenView::SplashScreenView(Ref<ISplashScreenAssets> assets) : _assets(addResourceToDestroy(std::move(assets)))
{
    _assets->assetsReadyEvent().set({this, &SplashScreenView::onAssetsReady});
    _assets->beginLoad();
}

void SplashScreenView::onAssetsReady()
{
    const Ref<PooledArmature> armature = addResourceToDestroy(_assets->getPooledArmature("splash_screens"));
    addChild(armature->display());

    const auto sequence = addResourceToDestroy(
        make<AnimationSequenceController>(armature, AnimationSequence{"enter_orvix", "enter_kindorra"}));
    // The listeners are attached before the sequence starts. The end of the whole sequence becomes
    // the view's own complete event, and the end of a step starts the theme.
    relayEvent(sequence->animationSequenceCompleteEvent(), this, _completeEvent);
    sequence->animationStepCompleteEvent().set({this, &SplashScreenView::startTheme});
    sequence->playAnimationSequence();
}

} // namespace lunko
