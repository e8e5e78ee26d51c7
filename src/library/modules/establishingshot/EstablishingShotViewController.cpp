/*
 * Remembers the last request, so that repeated ones do not restart or stop the animation again.
 * The flag starts as true because the view plays unasked: a first play request does nothing, while
 * a first stop goes through.
 */
#include "library/modules/establishingshot/EstablishingShotViewController.h"

namespace lunko {

EstablishingShotViewController::EstablishingShotViewController(const Ref<EstablishingShotView>& view,
                                                               const Ref<ISoundMixer>& soundMixer)
    : ViewController(view), _view(view), _soundManager(soundMixer->newSoundManager())
{
    // The view passes this player to its animation controller once the assets are ready, so it is
    // set at construction.
    _view->setSoundPlayer(_soundManager->newSoundPlayer());
}

void EstablishingShotViewController::playEstablishingAnimation()
{
    if (!std::exchange(_isEstablishingAnimationPlaying, true))
        _view->playEstablishingAnimation();
}

void EstablishingShotViewController::stopEstablishingAnimation()
{
    if (std::exchange(_isEstablishingAnimationPlaying, false))
        _view->stopEstablishingAnimation();
}

void EstablishingShotViewController::onDestroy()
{
    _soundManager->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
