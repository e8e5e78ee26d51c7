#pragma once

#include "library/animations/AnimationController.h"
#include "library/dependencies/views/View.h"
#include "library/modules/assets/IAssets.h"

namespace lunko {

class IEstablishingShotAssets : public virtual IAssets {
public:
    virtual Ref<Sound> getEnterSound() = 0;
};

/// The town that lies beneath every mode. It plays its opening shot as soon as it has loaded.
class EstablishingShotView final : public View {
public:
    explicit EstablishingShotView(Ref<IEstablishingShotAssets> assets);

    /// Before the assets are ready.
    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) { _soundPlayer = std::move(soundPlayer); }
    OneTimeEvent<>& establishShotCompleteEvent() { return _establishShotCompleteEvent; }

    /// While the opening shot lasts, these only decide what follows it.
    void playEstablishingAnimation();
    void stopEstablishingAnimation();

private:
    void onAssetsReady();
    void onOpeningShotComplete();

    Ref<IEstablishingShotAssets> _assets;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<AnimationController> _animations;
    OneTimeEvent<> _establishShotCompleteEvent;
    bool _hasOpened = false;
    bool _isStopped = false;
};

} // namespace lunko
