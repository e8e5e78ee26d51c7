/*
 * Builds the television when its assets arrive, plays it in and out, and takes it down again. The
 * subset's ready event leads to `build`, which announces the view as ready; the entrance and the
 * closing are two sequences on one shared armature. The end of the closing unloads everything that
 * `build` made and then reports the exit.
 */
#include "library/modules/createmode/watch/CreateWatchView.h"

#include "library/dependencies/armatures/PooledArmature.h"

namespace lunko {

CreateWatchView::CreateWatchView(Ref<ICreateWatchAssets> assets, Ref<ISkipDragonButton> skipButton)
    : _assets(addResourceToDestroy(std::move(assets))), _skipButton(addResourceToDestroy(std::move(skipButton)))
{
    _assets->watchAssetsSubsetReadyEvent().set({this, &CreateWatchView::build});
    _skipButton->buttonUpEvent().set({this, [this] { _skipWatchEvent.invoke(); }});
}

void CreateWatchView::build()
{
    DestroyableList& built = _temporaryResourcesDestroyableList;
    const Ref<PooledArmature> armature = built.add(_assets->watchAssetsSubset()->getPooledArmature("create_watch"));
    addChild(armature->display());

    _watchUIEnterAnimCtrl = built.add(make<AnimationSequenceController>(
        armature, AnimationSequence{"enter", "open_screen", "idle_watching"}, _soundPlayer));
    _watchUIEnterAnimCtrl->setLastAnimationAsLoop();
    _watchUIEnterAnimCtrl->setSoundForAnimation(_assets->getWatchEnterSound(), "enter");
    _watchUIEnterAnimCtrl->setSoundForAnimation(_assets->getWatchOpenScreenSound(), "open_screen");

    _watchUICloseAnimCtrl = built.add(
        make<AnimationSequenceController>(armature, AnimationSequence{"close_screen", "idle_closed"}, _soundPlayer));
    _watchUICloseAnimCtrl->setSoundForAnimation(_assets->getWatchCloseScreenSound(), "close_screen");
    _watchUICloseAnimCtrl->setSoundForAnimation(_assets->getWatchExitSound(), "idle_closed");
    _watchUICloseAnimCtrl->animationSequenceCompleteEvent().set({this, [this] {
                                                                     // Unloads before reporting, so that a listener which
                                                                     // shows the view again at once does not have its new
                                                                     // television torn down.
                                                                     unload();
                                                                     _viewExitedEvent.invoke();
                                                                 }});

    // Both sequences exist by now, as a listener may call `prepareToPlayStory` from within this
    // event.
    _viewReadyEvent.invoke();
    addChild(_skipButton->display());
    _skipButton->enterButton();
}

void CreateWatchView::prepareToPlayStory(Handler<> playStoryCallback)
{
    _watchUIEnterAnimCtrl->animationSequenceCompleteEvent().set(std::move(playStoryCallback));
    _watchUIEnterAnimCtrl->playAnimationSequence();
}

void CreateWatchView::exitAndUnloadView()
{
    // Before the build and after an unload there is no television to close, and the call does
    // nothing.
    if (_watchUICloseAnimCtrl)
        _watchUICloseAnimCtrl->playAnimationSequence();
}

void CreateWatchView::unload()
{
    _skipButton->exitButton();
    removeChild(_skipButton->display());
    _temporaryResourcesDestroyableList.destroy();
    // The list has destroyed both controllers; dropping the references lets `exitAndUnloadView`
    // tell that nothing is built.
    _watchUIEnterAnimCtrl.reset();
    _watchUICloseAnimCtrl.reset();
    _assets->destroyAssetsSubset();
}

void CreateWatchView::onDestroy()
{
    unload();
    View::onDestroy();
}

} // namespace lunko
