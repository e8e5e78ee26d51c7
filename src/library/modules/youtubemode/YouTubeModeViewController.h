#pragma once

#include "library/ModeViewController.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/events/CountDownEvent.h"
#include "library/media/SoundMixer.h"
#include "library/modules/youtubemode/YouTubeModeView.h"
#include "library/modules/youtubemode/YouTubePlaylistService.h"

namespace lunko {

/// The Video Room: a figure placed anywhere walks onto the stage, and its playlist plays until it is lifted or another
/// is placed.
class YouTubeModeViewController final : public ModeViewController {
public:
    YouTubeModeViewController(const Ref<IYouTubeModeView>& view, Ref<IYouTubePlaylistService> playlistService,
                              const Ref<ISoundMixer>& soundMixer, Ref<IAnalyticsService> analyticsService,
                              const Ref<IBoardSet>& boardSet);

    std::string analyticsModeName() const override { return "YouTubeMode"; }
    int transitionType() const override { return ModeViewController::transitionType() | TransitionTypes::SUPPORT_EXIT; }

    void start() override;
    void exit() override;
    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;

    /// What follows the last "watch?v=", or else the first seven characters, up to any "&" or "#". None unless that is
    /// letters, digits, "_" and "-" alone: the address is the server's, and the id goes into another.
    static std::optional<std::string> extractYoutubeVideoId(std::string_view url);

private:
    void onDestroy() override;

    void onAssetsReady();
    void playStage();
    bool handleFigureLocation();
    void handleFigureEntered();
    void onExiting();
    void onPlaylistReady();
    void onPlaylistFailed();
    void playNextVideo();
    void playPreviousVideo();
    /// Whether the address names a video.
    bool playVideo(const std::optional<std::string>& url);

    Ref<IYouTubeModeView> _view;
    Ref<IYouTubePlaylistService> _playlistService;
    Ref<ISoundManager> _soundManager;
    Ref<IAnalyticsService> _analyticsService;
    CountDownEvent _startCounter;
    Ref<FigureLocationSelectionLogic> _selectionLogic;
    bool _isScreenReady = false; ///< From the end of the stage's entry until the exit.
};

} // namespace lunko
