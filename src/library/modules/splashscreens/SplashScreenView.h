#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/views/View.h"
#include "library/media/BackgroundMusicPlayer.h"
#include "library/modules/assets/IAssets.h"

namespace lunko {

class ISplashScreenAssets : public virtual IAssets {
public:
    virtual Ref<Sound> getThemeMusicSound() = 0;
};

/// The maker's animation, then the brand's. It starts as soon as it is made.
class ISplashScreenView : public virtual IView {
public:
    virtual SingleEvent<>& splashScreenCompleteEvent() = 0;
    /// For the theme, which begins with the second animation and outlives the splash.
    virtual void setBackgroundMusicPlayer(Ref<IBackgroundMusicPlayer> player) = 0;
};

class SplashScreenView final : public View, public ISplashScreenView {
public:
    explicit SplashScreenView(Ref<ISplashScreenAssets> assets);

    SingleEvent<>& splashScreenCompleteEvent() override { return _completeEvent; }
    void setBackgroundMusicPlayer(Ref<IBackgroundMusicPlayer> player) override { _musicPlayer = std::move(player); }

private:
    void onAssetsReady();
    void startTheme() { _musicPlayer->playSound(_assets->getThemeMusicSound()); }

    Ref<ISplashScreenAssets> _assets;
    Ref<IBackgroundMusicPlayer> _musicPlayer;
    SingleEvent<> _completeEvent;
};

} // namespace lunko
