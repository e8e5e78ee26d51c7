#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/views/View.h"
#include "library/events/CountDownEvent.h"
#include "library/media/SoundManager.h"
#include "library/modules/assets/IAssets.h"

namespace lunko {

class IBoardGuideAssets : public virtual IAssets {
public:
    virtual Ref<Sound> getDiscoverLunkoNarration() = 0;
};

class IBoardGuideView : public virtual IView {
public:
    virtual void startBoardGuide(Ref<Sound> narration = nullptr) = 0;
    virtual void stopBoardGuide() = 0;
    virtual SingleEvent<>& boardGuideStoppedEvent() = 0;
    virtual SingleEvent<>& boardGuideFinishedEvent() = 0;
    virtual void setSoundManager(ISoundManager& soundManager) = 0;
};

/// What every guide does: a shade comes over the screen as the narration starts, the guide's own demonstration plays on
/// it, and the shade lifts. The guide has finished when both the shade and the narration are over.
class BoardGuideView : public View, public virtual IBoardGuideView {
public:
    void startBoardGuide(Ref<Sound> narration = nullptr) override;
    void stopBoardGuide() override;
    SingleEvent<>& boardGuideStoppedEvent() override { return _boardGuideStoppedEvent; }
    SingleEvent<>& boardGuideFinishedEvent() override { return _boardGuideFinishedEvent; }
    void setSoundManager(ISoundManager& soundManager) override { _soundPlayer = soundManager.newSoundPlayer(); }

protected:
    explicit BoardGuideView(Ref<IBoardGuideAssets> assets) : _assets(addResourceToDestroy(std::move(assets))) {}

    virtual void onAssetsReady();
    /// The shade is down: time for the demonstration, which ends with `playExitBoardGuideAnimation`.
    virtual void onBoardGuideEnterAnimationsComplete() = 0;
    void playExitBoardGuideAnimation();
    virtual void onBoardGuideExitAnimationComplete() { _countDownEvent->countDown(); }

    IBoardGuideAssets& assets() const { return *_assets; }
    void setNarrationSound(Ref<Sound> narration) { _narrationSound = std::move(narration); }
    /// Takes the armature that demonstrates, and puts it above the shade.
    PooledArmature& addDemonstration(std::string_view armatureName);
    PooledArmature& demonstration() const { return *_demonstration; }

private:
    Ref<IBoardGuideAssets> _assets;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<Sound> _narrationSound;
    Ref<AnimationSequenceController> _boardGuideEnterAnimationsSeqCtrl;
    Ref<AnimationController> _boardGuideExitAnimationsCtrl;
    Ref<PooledArmature> _demonstration;
    std::optional<CountDownEvent> _countDownEvent;
    SingleEvent<> _boardGuideFinishedEvent;
    SingleEvent<> _boardGuideStoppedEvent;
};

} // namespace lunko
