#pragma once

#include "library/IAppInitializationViewController.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/download/IDownloadModeViewController.h"
#include "library/settingsandservices/download/IDownloadProvider.h"
#include "library/settingsandservices/download/contentversion/IContentVersionManager.h"

namespace lunko {

/// Decides at every start whether to use the content on the device as it is, to update it or to download it whole.
class IDownloadFlowManager : public virtual Object {
public:
    /// The content is usable. Never within `startContentDownload`.
    virtual SingleEvent<>& readyToStartAppEvent() = 0;
    virtual void startContentDownload() = 0;
};

class DownloadFlowManager final : public IDownloadFlowManager {
public:
    /// The tracker is not held, so it may be the manager's owner. The screen stays its owner's to destroy.
    DownloadFlowManager(Ref<IDownloadProvider> downloadProvider, Ref<IContentVersionManager> contentVersion,
                        Ref<IDownloadModeViewController> downloadViewController,
                        const Ref<IDownloadProgressTracker>& downloadTracker, Ref<IAppInitializationView> containerView,
                        Ref<IAnalyticsService> analyticsService);

    SingleEvent<>& readyToStartAppEvent() override { return _readyToStartAppEvent; }
    void startContentDownload() override;

private:
    void startAppOrUpdate(bool isVersionUsable);
    /// The step clears what the download replaces.
    void downloadAfter(Handler<> step);

    Ref<IDownloadProvider> _downloadProvider;
    Ref<IContentVersionManager> _contentVersion;
    Ref<IDownloadModeViewController> _downloadViewController;
    std::weak_ptr<IDownloadProgressTracker> _downloadTracker;
    Ref<IAppInitializationView> _containerView;
    Ref<IAnalyticsService> _analyticsService;
    SingleEvent<> _readyToStartAppEvent;
};

} // namespace lunko
