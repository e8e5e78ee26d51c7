#include "library/settingsandservices/download/DownloadFlowManager.h"

namespace lunko {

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
    if (_contentVersion->isMajorVersionChange()) {
        _contentVersion->clearAllLocalContent();
        showDownloadScreen();
    } else {
        _contentVersion->downloadTemporaryVersionFile(_downloadTracker.lock());
    }
}

void DownloadFlowManager::startAppOrUpdate(bool isVersionUsable)
{
    if (isVersionUsable && _downloadProvider->currentLanguageSupported()) {
        _readyToStartAppEvent.invoke();
    } else {
        // Without its version file, content whose update is broken off is downloaded whole at the next start.
        _contentVersion->clearVersionFile();
        showDownloadScreen();
    }
}

void DownloadFlowManager::showDownloadScreen()
{
    _containerView->clearAllChildren();
    _containerView->addChild(_downloadViewController->view());
    _analyticsService->openScreen("download");
    _downloadViewController->startDownload();
}

} // namespace lunko
