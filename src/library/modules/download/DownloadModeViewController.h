/*
 * One object acts as the mode controller of the screen, as the interface through which a caller
 * starts the download, and as the progress tracker handed to the download manager. Both start
 * methods end in presenting the screen; the work itself waits until the view reports that it has
 * entered. What has failed is remembered between events in two fields, the metadata flag and the
 * stored step, and the retry reads the step first.
 */
#pragma once

#include "library/ModeViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/download/DownloadModeMainView.h"
#include "library/modules/download/IDownloadModeViewController.h"
#include "library/settingsandservices/download/IAssetsDownloadManager.h"

namespace lunko {

/// Runs the download behind its screen. It never gives up, and retries only when the ball is tapped.
class DownloadModeViewController final : public ModeViewController,
                                         public IDownloadModeViewController,
                                         public IDownloadProgressTracker {
public:
    DownloadModeViewController(const Ref<IDownloadModeMainView>& view, Ref<IAssetsDownloadManager> downloadManager,
                               Ref<IAnalyticsService> analytics, const Ref<IBoardSet>& boardSet,
                               const Ref<ISoundMixer>& soundMixer);

    std::string analyticsModeName() const override { return "DownloadMode"; }
    SingleEvent<>& downloadCompleteEvent() override { return _downloadCompleteEvent; }
    void startDownload() override;
    void startDownloadAfterFailedStep(Handler<> step) override;
    void notifyProgress() override { _view->showProgress(); }

private:
    void onDestroy() override;
    void onEntered();
    void startParsing();
    void onParsingComplete(int numOfFilesToDownload);
    void onMetadataDownloadFailed();
    void onDownloadFailed(const std::string& moduleName);
    void onRetry();
    void onExitAnimationComplete();

    Ref<IDownloadModeMainView> _view;
    Ref<IAssetsDownloadManager> _downloadManager;
    Ref<IAnalyticsService> _analytics;
    Ref<ISoundManager> _soundManager;
    // True from a metadata failure until the next parsing starts. A failed file leaves it as it
    // is, false after a successful parsing.
    bool _hasMetadataFailed = false;
    /// Until it has gone through.
    Handler<> _failedStep;
    SingleEvent<> _downloadCompleteEvent;
};

} // namespace lunko
