/*
 * Declares the controller that takes a start from the splash to a connected toy. Its private
 * methods come in pairs, a check that may show a screen and a handler that moves on from it, and
 * they share the settings and the container view. The download manager and the toy management are
 * made along the way, so they are null until their step is reached.
 */
#pragma once

#include "library/AppInitializationViewControllerControllers.h"
#include "library/IAppInitializationViewController.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/toymanagement/ToyManagementViewController.h"
#include "library/settingsandservices/IBoardInfoTracker.h"
#include "library/settingsandservices/Settings.h"
#include "library/settingsandservices/download/IDownloadProgressTracker.h"
#include "library/settingsandservices/localization/Languages.h"

namespace lunko {

class IContentVersionManager;
class IDownloadFlowManager;
class IDownloadProvider;

/// Leads from the splash to a connected board, past whichever of the language choice, the parent's profile, the board
/// question and the download are still needed. It only moves forward: each screen is heard once.
class AppInitializationViewController final : public ViewController,
                                              public IAppInitializationViewController,
                                              public IDownloadProgressTracker {
public:
    AppInitializationViewController(Ref<IAppInitializationViewControllerControllers> controllers,
                                    Ref<IToyManagementViewControllerProvider> toyManagementProvider,
                                    Ref<IDownloadProvider> downloadProvider, Ref<IAnalyticsService> analytics,
                                    Ref<ISettings> settings, Ref<IContentVersionManager> contentVersionManager,
                                    const Ref<IAppInitializationView>& containerView,
                                    Ref<IBoardInfoTracker> boardInfoTracker, Ref<ILanguages> languages);

    Ref<IAppInitializationView> containerView() const override { return _containerView; }
    // Fired by onToyConnected, after the board's details have been tracked.
    OneTimeEvent<>& appInitCompleteEvent() override { return _appInitCompleteEvent; }
    // False until toy management exists, so it can be asked at any point in the flow.
    bool hasLostBoard() const override { return _toyManagement && _toyManagement->hasLostBoard(); }
    // Progress needs no answer here: the flow waits for the manager's ready event instead.
    void notifyProgress() override {}

private:
    void onCreate() override;
    void onDestroy() override;

    void startAppInitializationProcess();
    void onLanguageConfirmed();
    void checkConsumerProfile();
    void onConsumerConfirmedOrSkipped();
    void checkBoardValidation();
    void onBoardConfirmed();
    void onReadyToStartApp() { showToyManagementView(); }
    void showToyManagementView();
    void onToyConnected(const std::string& serialNumber);
    // Replaces whatever the container shows with this one screen. The splash and toy management
    // are added without it.
    void showAlone(const IViewController& screen);

    Ref<IAppInitializationViewControllerControllers> _controllers;
    Ref<IToyManagementViewControllerProvider> _toyManagementProvider;
    // Used only to make the download flow manager in onCreate, as is the content version manager.
    Ref<IDownloadProvider> _downloadProvider;
    Ref<IAnalyticsService> _analytics;
    Ref<ISettings> _settings;
    Ref<IContentVersionManager> _contentVersionManager;
    // The same view that the base class receives, kept under its narrower type so that
    // clearAllChildren can be called.
    Ref<IAppInitializationView> _containerView;
    Ref<IBoardInfoTracker> _boardInfoTracker;
    Ref<ILanguages> _languages;
    // Made in onCreate, and dropped first in onDestroy.
    Ref<IDownloadFlowManager> _downloadFlowManager;
    // Fetched from the provider only once the content is ready.
    Ref<IToyManagementViewController> _toyManagement;
    OneTimeEvent<> _appInitCompleteEvent;
};

} // namespace lunko
