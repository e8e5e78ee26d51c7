#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/establishingshot/EstablishingShotView.h"

namespace lunko {

/// Passes on the requests to play or stop the town that change something.
class EstablishingShotViewController final : public ViewController {
public:
    EstablishingShotViewController(const Ref<EstablishingShotView>& view, const Ref<ISoundMixer>& soundMixer);

    OneTimeEvent<>& establishShotCompleteEvent() { return _view->establishShotCompleteEvent(); }
    void playEstablishingAnimation();
    void stopEstablishingAnimation();

private:
    void onDestroy() override;

    Ref<EstablishingShotView> _view;
    Ref<ISoundManager> _soundManager;
    bool _isEstablishingAnimationPlaying = true;
};

} // namespace lunko
