#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/dependencies/armatures/DragonButton.h"
#include "library/modules/download/game/DownloadGameView.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"
#include "library/toy/IToyManager.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Tween.h"
#include "runtime/text/TextField.h"

namespace lunko {

/// The progress bar with its ball and texts, beneath a game that passes the time.
class IDownloadModeMainView : public virtual IView {
public:
    /// Loads, and then enters.
    virtual void presentScreen() = 0;
    virtual SingleEvent<>& enterAnimationsCompleteEvent() = 0;
    /// Counts from none again; the bar stays where it is.
    virtual void setTotalFilesToDownload(int numOfFilesToDownload) = 0;
    /// One more file has arrived.
    virtual void showProgress() = 0;
    /// A little later, the ball offers a retry, which a touch on it or the board's button takes.
    virtual void showError() = 0;
    virtual SingleEvent<>& retryButtonEvent() = 0;
    /// Ends the game, and offers the button that closes the screen.
    virtual void playDownloadFinishAnimations() = 0;
    virtual SingleEvent<>& exitAnimationCompleteEvent() = 0;
    /// For the game; set it before `presentScreen`.
    virtual void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
};

class DownloadModeMainView final : public View, public IDownloadModeMainView {
public:
    static constexpr Milliseconds RETRY_OFFER_DELAY = 3000;

    DownloadModeMainView(Ref<IDownloadModeAssets> assets, Ref<LocalizedTextFieldFactory> textFieldFactory,
                         Ref<IAnalyticsService> analytics, Ref<IToyManager> toyManager);

    void presentScreen() override;
    SingleEvent<>& enterAnimationsCompleteEvent() override { return _enterAnimationsCompleteEvent; }
    void setTotalFilesToDownload(int numOfFilesToDownload) override;
    void showProgress() override;
    void showError() override;
    SingleEvent<>& retryButtonEvent() override { return _retryButtonEvent; }
    void playDownloadFinishAnimations() override;
    SingleEvent<>& exitAnimationCompleteEvent() override { return _exitAnimationCompleteEvent; }
    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) override { _soundPlayer = std::move(soundPlayer); }

private:
    void onAssetsReady();
    void addTexts();
    void onEnterComplete();
    void takeStep();
    void placeProgressStart();
    void showNextItem();
    void showCurrentItem();
    void offerRetry();
    void withdrawRetry();
    void onBallTouch(const TouchEvent& touch);
    void takeRetryOffer();
    void onExitButtonUp();

    Ref<IDownloadModeAssets> _assets;
    Ref<LocalizedTextFieldFactory> _textFieldFactory;
    Ref<IAnalyticsService> _analytics;
    Ref<IToyManager> _toyManager;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<PooledArmature> _screen;
    Ref<downloadgame::IDownloadGameView> _game;
    Ref<IArmature> _downloadingUi;
    Ref<Armature> _ball;
    Ref<LocalizedTextField> _bottomText;
    Ref<TextField> _percentLabel;
    Tween _ballTween;
    Tween _percentLabelTween;
    Timer _retryTimer{RETRY_OFFER_DELAY, 1, {this, &DownloadModeMainView::offerRetry}};
    int _downloadedCount = 0;
    int _filesPerStep = 0;
    int _stepsTaken = 0;
    /// Where the progress starts on the bar, and which way it goes.
    int _progressStart = 0;
    int _stepWidth = 0;
    std::string _lastItemLabel;
    bool _isExitOffered = false;
    bool _isRetryOffered = false;
    bool _isBoardLookedFor = false;
    SingleEvent<> _enterAnimationsCompleteEvent;
    SingleEvent<> _retryButtonEvent;
    SingleEvent<> _exitAnimationCompleteEvent;
};

} // namespace lunko
