/*
 * Drives the download screen from the events of its view and of the download manager. Once the
 * screen has entered, parsing starts; its result starts the file download, whose completion plays
 * the finish animations, and the end of the exit animation raises the completion event. A failure
 * shows the error and waits for the retry event, which resumes at the stage that failed: the
 * earlier step, the parsing or the files.
 */
#include "library/modules/download/DownloadModeViewController.h"

#include "library/settingsandservices/download/DownloadStep.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<DownloadModeViewController>();

/// What the failure of a step before the download reports as its module.
constexpr const char* STORAGE_MODULE = "Storage";

} // namespace

DownloadModeViewController::DownloadModeViewController(const Ref<IDownloadModeMainView>& view,
                                                       Ref<IAssetsDownloadManager> downloadManager,
                                                       Ref<IAnalyticsService> analytics, const Ref<IBoardSet>& boardSet,
                                                       const Ref<ISoundMixer>& soundMixer)
    : ModeViewController(view, boardSet), _view(view), _downloadManager(std::move(downloadManager)),
      _analytics(std::move(analytics)), _soundManager(soundMixer->newSoundManager())
{
    _view->setSoundPlayer(_soundManager->newSoundPlayer());
    _view->enterAnimationsCompleteEvent().set({this, &DownloadModeViewController::onEntered});
    _view->retryButtonEvent().set({this, &DownloadModeViewController::onRetry});
    _view->exitAnimationCompleteEvent().set({this, &DownloadModeViewController::onExitAnimationComplete});

    _downloadManager->assetsParsingCompleteEvent().set({this, &DownloadModeViewController::onParsingComplete});
    _downloadManager->metadataDownloadFailed().set({this, &DownloadModeViewController::onMetadataDownloadFailed});
    _downloadManager->assetsDownloadFailedEvent().set({this, &DownloadModeViewController::onDownloadFailed});
    _downloadManager->assetsDownloadCompleteEvent().set({this, [this] { _view->playDownloadFinishAnimations(); }});
}

void DownloadModeViewController::startDownload()
{
    _analytics->addEvent("Download.Start");
    _view->presentScreen();
}

void DownloadModeViewController::startDownloadAfterFailedStep(Handler<> step)
{
    // Stored before the screen is presented, because onEntered looks at it to choose between the
    // error and the parsing.
    _failedStep = std::move(step);
    startDownload();
}

void DownloadModeViewController::onEntered()
{
    // A handler still held here stands for a step that has already failed, so the screen opens on
    // the error without running the step again.
    _failedStep ? onDownloadFailed(STORAGE_MODULE) : startParsing();
}

void DownloadModeViewController::startParsing()
{
    // Cleared for each new parsing. Left true, it would make a retry after a later file failure
    // parse again instead of resuming the files.
    _hasMetadataFailed = false;
    _downloadManager->startParsing(refTo(this));
}

void DownloadModeViewController::onParsingComplete(int numOfFilesToDownload)
{
    _view->setTotalFilesToDownload(numOfFilesToDownload);
    _downloadManager->startDownloading();
}

void DownloadModeViewController::onMetadataDownloadFailed()
{
    _hasMetadataFailed = true;
    onDownloadFailed("Metadata");
}

void DownloadModeViewController::onDownloadFailed(const std::string& moduleName)
{
    _view->showError();
    _analytics->addEvent("Download.File.Fail", {{"module", moduleName}});
}

void DownloadModeViewController::onRetry()
{
    // With no earlier step outstanding, the flag picks the stage: after a metadata failure the
    // parsing runs again, after a file failure just the download does.
    if (!_failedStep)
        return _hasMetadataFailed ? startParsing() : _downloadManager->startDownloading();
    if (!tryStep(LOGGER, _failedStep))
        return onDownloadFailed(STORAGE_MODULE);
    // Dropped only after it has succeeded, so a step that fails again is still there for the next
    // tap. From here on, retries take the branch above.
    _failedStep = nullptr;
    startParsing();
}

void DownloadModeViewController::onExitAnimationComplete()
{
    LOGGER.debug("All download complete invoked from download controller.");
    _analytics->addEvent("Download.Complete");
    _downloadCompleteEvent.invoke();
}

void DownloadModeViewController::onDestroy()
{
    _downloadManager->destroy();
    _soundManager->destroy();
    ModeViewController::onDestroy();
}

} // namespace lunko
