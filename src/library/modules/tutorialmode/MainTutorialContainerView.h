#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/DragonButton.h"
#include "library/modules/tutorialmode/scenesbase/SceneView.h"

namespace lunko {

/// Holds the tutorial's current scene, with the skip button above it.
class IMainTutorialContainerView : public virtual IView {
public:
    virtual void setCurrentSceneView(Ref<ISceneView> sceneView) = 0;
    virtual void removeCurrentTutorialView() = 0;
    /// The main set is loaded, and the skip button is made.
    virtual SingleEvent<>& assetsReadyEvent() = 0;
    virtual SingleEvent<>& skipTutorialButtonUpEvent() = 0;
    virtual void enterTutorialSkipButton() = 0;
    /// From the beginning, even when it is leaving already.
    virtual void exitTutorialSkipButton() = 0;
    virtual const Ref<IMainTutorialAssets>& assets() const = 0;
    /// The skip button has left.
    virtual SingleEvent<>& exitAnimationCompleteEvent() = 0;
};

class MainTutorialContainerView final : public View, public IMainTutorialContainerView {
public:
    /// Begins to load.
    explicit MainTutorialContainerView(Ref<IMainTutorialAssets> assets);

    void setCurrentSceneView(Ref<ISceneView> sceneView) override;
    void removeCurrentTutorialView() override;
    SingleEvent<>& assetsReadyEvent() override { return _assetsReadyEvent; }
    SingleEvent<>& skipTutorialButtonUpEvent() override { return _skipTutorialButtonUpEvent; }
    void enterTutorialSkipButton() override { _skipEntrance->playAnimationSequence(); }
    void exitTutorialSkipButton() override;
    const Ref<IMainTutorialAssets>& assets() const override { return _assets; }
    SingleEvent<>& exitAnimationCompleteEvent() override { return _exitAnimationCompleteEvent; }

private:
    void onAssetsReady();

    Ref<IMainTutorialAssets> _assets;
    Ref<ISceneView> _currentSceneView;
    Ref<AnimationSequenceController> _skipEntrance;
    Ref<AnimationController> _skipExit;
    SingleEvent<> _assetsReadyEvent;
    SingleEvent<> _skipTutorialButtonUpEvent;
    SingleEvent<> _exitAnimationCompleteEvent;
};

} // namespace lunko
