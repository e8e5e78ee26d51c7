#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/views/View.h"
#include "library/modules/createmode/watch/ICreateWatchAssets.h"
#include "library/sharedUI/SkipDragonButton.h"

namespace lunko {

class ICreateWatchView : public virtual IView {
public:
    /// The television comes in and is switched on; then the callback runs.
    virtual void prepareToPlayStory(Handler<> playStoryCallback) = 0;

    /// It is switched off and leaves, whatever it was doing; `viewExitedEvent` follows.
    virtual void exitAndUnloadView() = 0;
    virtual SingleEvent<>& viewExitedEvent() = 0;
    virtual void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
    virtual SingleEvent<>& viewReadyEvent() = 0;

    /// Builds the television anew; `viewReadyEvent` follows.
    virtual void showWatchView() = 0;
    virtual SingleEvent<>& skipWatchEvent() = 0;
};

/// A television whose screen is a hole, through which the theme stage shows.
class CreateWatchView final : public View, public ICreateWatchView {
public:
    CreateWatchView(Ref<ICreateWatchAssets> assets, Ref<ISkipDragonButton> skipButton);

    void prepareToPlayStory(Handler<> playStoryCallback) override;
    void exitAndUnloadView() override;
    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) override { _soundPlayer = std::move(soundPlayer); }
    void showWatchView() override { _assets->loadAssetsSubset(); }
    SingleEvent<>& viewExitedEvent() override { return _viewExitedEvent; }
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    SingleEvent<>& skipWatchEvent() override { return _skipWatchEvent; }

private:
    void onDestroy() override;
    void build();
    void unload();

    Ref<ICreateWatchAssets> _assets;
    Ref<ISkipDragonButton> _skipButton;
    Ref<ISoundPlayer> _soundPlayer;
    DestroyableList _temporaryResourcesDestroyableList;
    Ref<AnimationSequenceController> _watchUIEnterAnimCtrl;
    Ref<AnimationSequenceController> _watchUICloseAnimCtrl;
    SingleEvent<> _viewExitedEvent;
    SingleEvent<> _viewReadyEvent;
    SingleEvent<> _skipWatchEvent;
};

} // namespace lunko
