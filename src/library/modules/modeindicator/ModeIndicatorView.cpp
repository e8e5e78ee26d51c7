/*
 * Loads a mode's icon and plays it in two ways, on its own or as a small icon. The constructor
 * starts the load, and onAssetsReady builds one armature with two controllers on it before it
 * tells listeners. Until then playing or adding fails the Ensure checks, while removing does
 * nothing.
 */
#include "library/modules/modeindicator/ModeIndicatorView.h"

#include "library/util/Ensure.h"

namespace lunko {

ModeIndicatorView::ModeIndicatorView(Ref<IModeIndicatorAssets> assets, std::string armatureName)
    : _assets(addResourceToDestroy(std::move(assets))), _armatureName(std::move(armatureName))
{
    _assets->assetsReadyEvent().set({this, &ModeIndicatorView::onAssetsReady});
    _assets->beginLoad();
}

void ModeIndicatorView::onAssetsReady()
{
    _armature = addResourceToDestroy(_assets->getPooledArmature(_armatureName));
    _enterController = addResourceToDestroy(make<AnimationController>(_armature));
    _idleSequence = addResourceToDestroy(
        make<AnimationSequenceController>(_armature, AnimationSequence{"enter_small_icon", "idle_small_icon"}));
    // Comes last, so that a listener may play or add the icon straight from its handler.
    _assetsReadyEvent.invoke();
}

void ModeIndicatorView::playEnterAnimation()
{
    Ensure::isNotNull(_enterController);
    _enterController->play(TOOLBAR_INDICATOR_ENTER_ANIMATION_NAME);
}

void ModeIndicatorView::playIdleAnimation()
{
    Ensure::isNotNull(_idleSequence);
    _idleSequence->playAnimationSequence();
}

void ModeIndicatorView::addToView(IView& view)
{
    Ensure::isNotNull(_armature);
    view.addChild(_armature->display());
}

void ModeIndicatorView::removeFromView(IView& view)
{
    // Nothing in this class clears _armature on destruction, so the null check covers only the
    // time before loading, and isDestroyed() the time after.
    if (_armature && !isDestroyed())
        view.stopAndRemoveChild(_armature->display());
}

} // namespace lunko
