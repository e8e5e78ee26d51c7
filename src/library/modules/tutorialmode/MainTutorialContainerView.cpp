/*
 * Ties the skip button's animations and touches to events for the tutorial's controller, and swaps
 * one scene view for the next. Loading starts in the constructor, but the button and its two
 * animation controllers exist only after onAssetsReady(), so entering or leaving has to wait for
 * assetsReadyEvent().
 */
#include "library/modules/tutorialmode/MainTutorialContainerView.h"

namespace lunko {

MainTutorialContainerView::MainTutorialContainerView(Ref<IMainTutorialAssets> assets)
    : _assets(addResourceToDestroy(std::move(assets)))
{
    // Set before the load begins, so that a set which is ready at once is still heard.
    _assets->assetsReadyEvent().set({this, &MainTutorialContainerView::onAssetsReady});
    _assets->beginLoad();
}

void MainTutorialContainerView::onAssetsReady()
{
    const Ref<PooledArmature> skip = addResourceToDestroy(_assets->getPooledArmature("x_bt_ui"));
    skip->play("zero");
    addChild(skip->display());
    _skipEntrance = addResourceToDestroy(make<AnimationSequenceController>(skip, AnimationSequence{"enter", "idle"}));
    _skipExit = addResourceToDestroy(make<AnimationController>(skip));

    const Ref<DragonButton> button =
        addResourceToDestroy(DragonButtonFactory::createButtonWithBone(skip, "x_bt", {.down = "up", .up = "down"}));
    button->buttonUpEvent().set({this, [this] { _skipTutorialButtonUpEvent.invoke(); }});
    _assetsReadyEvent.invoke();
}

void MainTutorialContainerView::setCurrentSceneView(Ref<ISceneView> sceneView)
{
    // The old view must leave first, since the assignment below drops the reference it is removed
    // through.
    removeCurrentTutorialView();
    _currentSceneView = std::move(sceneView);
    _currentSceneView->addToView(*this);
}

void MainTutorialContainerView::removeCurrentTutorialView()
{
    if (_currentSceneView)
        _currentSceneView->removeFromView(*this);
}

void MainTutorialContainerView::exitTutorialSkipButton()
{
    _skipExit->play("exit", {this, [this] { _exitAnimationCompleteEvent.invoke(); }});
}

} // namespace lunko
