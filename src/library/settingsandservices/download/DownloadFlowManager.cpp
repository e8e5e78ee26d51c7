#include "library/settingsandservices/download/DownloadFlowManager.h"

#include "library/settingsandservices/download/DownloadStep.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<DownloadFlowManager>();

} // namespace

DownloadFlowManager::DownloadFlowManager(Ref<IDownloadProvider> downloadProvider,
                                         Ref<IContentVersionManager> contentVersion,
                                         Ref<IDownloadModeViewController> downloadViewController,
                                         const Ref<IDownloadProgressTracker>& downloadTracker,
                                         Ref<IAppInitializationView> containerView,
                                         Ref<IAnalyticsService> analyticsService)
    : _downloadProvider(std::move(downloadProvider)), _contentVersion(std::move(contentVersion)),
      _downloadViewController(std::move(downloadViewController)), _downloadTracker(downloadTracker),
      _containerView(std::move(containerView)), _analyticsService(std::move(analyticsService))
{
    _downloadViewController->downloadCompleteEvent().set({this, [this] { _readyToStartAppEvent.invoke(); }});
    _contentVersion->temporaryVersionFileDownloadCompleteEvent().set(
        {this, [this] { startAppOrUpdate(!_contentVersion->isMinorVersionChange()); }});
    _contentVersion->temporaryVersionFileDownloadFailedEvent().set(
        {this, [this] { startAppOrUpdate(_contentVersion->isLunkoVersionBackwardCompatible()); }});
}

void DownloadFlowManager::startContentDownload()
{
    if (_contentVersion->isMajorVersionChange())
        downloadAfter({this, [this] { _contentVersion->clearAllLocalContent(); }});
    else
        _contentVersion->downloadTemporaryVersionFile(_downloadTracker.lock());
}

void DownloadFlowManager::startAppOrUpdate(bool isVersionUsable)
{
    if (isVersionUsable && _downloadProvider->currentLanguageSupported())
        return _readyToStartAppEvent.invoke();
    // Without its version file, content whose update is broken off is downloaded whole at the next start.
    downloadAfter({this, [this] { _contentVersion->clearVersionFile(); }});
}

void DownloadFlowManager::downloadAfter(Handler<> step)
{
    // A disk that refuses the step, as a folder turned read-only does, fails the download as a server that cannot be
    // reached does: the screen offers to try again.
    const bool isDone = tryStep(LOGGER, step);
    _containerView->clearAllChildren();
    _containerView->addChild(_downloadViewController->view());
    _analyticsService->openScreen("download");
    if (isDone)
        _downloadViewController->startDownload();
    else
        _downloadViewController->startDownloadAfterFailedStep(std::move(step));
}

} // namespace lunko
