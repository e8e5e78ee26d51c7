/*
 * Connects the splash view to the mixer's background music player and passes on the view's
 * complete event.
 */
#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/splashscreens/SplashScreenView.h"

namespace lunko {

class ISplashScreenViewController : public virtual IViewController {
public:
    virtual SingleEvent<>& splashScreenCompleteEvent() = 0;
};

class SplashScreenViewController final : public ViewController, public ISplashScreenViewController {
public:
    SplashScreenViewController(const Ref<ISplashScreenView>& view, const Ref<ISoundMixer>& soundMixer)
        : ViewController(view), _view(view)
    {
        // Has to happen before the first animation ends, because the view then uses the player
        // without a null check. Nothing here stops the music when the splash goes.
        _view->setBackgroundMusicPlayer(soundMixer->backgroundMusicPlayer());
    }

    SingleEvent<>& splashScreenCompleteEvent() override { return _view->splashScreenCompleteEvent(); }

private:
    Ref<ISplashScreenView> _view;
};

} // namespace lunko
