/*
 * Runs the first-run flow as a chain of checks, each of which either shows a screen and waits for
 * its event or goes straight on to the next. The order is splash, language, profile, board
 * question, download and toy management, and the settings decide which of the middle steps are
 * passed over. Handlers are set once in onCreate, and those of the three question screens are
 * removed as soon as they are answered. The flow ends when a toy connects and the completion event
 * fires.
 */
#include "library/AppInitializationViewController.h"

#include "library/modules/boardvalidation/BoardValidationViewController.h"
#include "library/modules/consumerprofilemode/ConsumerProfileViewController.h"
#include "library/modules/languagemode/LanguagesViewController.h"
#include "library/modules/splashscreens/SplashScreenViewController.h"
#include "library/settingsandservices/download/DownloadFlowManager.h"

namespace lunko {

// The container view is taken by reference because it is used twice, for the base class and for
// _containerView.
AppInitializationViewController::AppInitializationViewController(
    Ref<IAppInitializationViewControllerControllers> controllers,
    Ref<IToyManagementViewControllerProvider> toyManagementProvider, Ref<IDownloadProvider> downloadProvider,
    Ref<IAnalyticsService> analytics, Ref<ISettings> settings, Ref<IContentVersionManager> contentVersionManager,
    const Ref<IAppInitializationView>& containerView, Ref<IBoardInfoTracker> boardInfoTracker,
    Ref<ILanguages> languages)
    : ViewController(containerView), _controllers(std::move(controllers)),
      _toyManagementProvider(std::move(toyManagementProvider)), _downloadProvider(std::move(downloadProvider)),
      _analytics(std::move(analytics)), _settings(std::move(settings)),
      _contentVersionManager(std::move(contentVersionManager)), _containerView(containerView),
      _boardInfoTracker(std::move(boardInfoTracker)), _languages(std::move(languages))
{}

void AppInitializationViewController::onCreate()
{
    using Flow = AppInitializationViewController;

    // The serial number is there only if one has been stored, so without it the analytics get no
    // user id from here.
    if (const auto board = _settings->boardSerialNumber())
        _analytics->setBoardSerialNumberAsUserId(*board);

    // Made before the splash can complete, because checkBoardValidation and onBoardConfirmed use
    // it without a null check.
    _downloadFlowManager =
        make<DownloadFlowManager>(_downloadProvider, _contentVersionManager, _controllers->downloadViewController(),
                                  refTo(this), _containerView, _analytics);
    _downloadFlowManager->readyToStartAppEvent().set({this, &Flow::onReadyToStartApp});

    _controllers->languageModeViewController()->languageConfirmedEvent().set({this, &Flow::onLanguageConfirmed});
    const auto& profile = _controllers->consumerProfileViewController();
    profile->consumerConfirmedEvent().set({this, &Flow::onConsumerConfirmedOrSkipped});
    profile->skippedEvent().set({this, &Flow::onConsumerConfirmedOrSkipped});
    _controllers->boardValidationViewController()->boardValidatedEvent().set({this, &Flow::onBoardConfirmed});

    const auto& splash = _controllers->splashScreenViewController();
    _containerView->addChild(splash->view());
    splash->splashScreenCompleteEvent().set({this, &Flow::startAppInitializationProcess});
}

// With a language set and the profile passed but the board not validated, the chain runs from here
// through checkConsumerProfile to the board question in one go.
void AppInitializationViewController::startAppInitializationProcess()
{
    // A stored code that this edition does not support, as a hand edit or an edition without that language leaves it,
    // counts as no choice at all.
    if (_languages->currentLanguageModel())
        return checkConsumerProfile();
    _analytics->openScreen("languages");
    showAlone(*_controllers->languageModeViewController());
}

void AppInitializationViewController::onLanguageConfirmed()
{
    // Without this, a second confirmation would run the rest of the flow again.
    _controllers->languageModeViewController()->languageConfirmedEvent().remove();
    checkConsumerProfile();
}

void AppInitializationViewController::checkConsumerProfile()
{
    if (_settings->isConsumerProfilePassed())
        return checkBoardValidation();
    const auto& profile = _controllers->consumerProfileViewController();
    // The profile and board screens are started before they are shown; the language screen is
    // shown without a start.
    profile->start();
    showAlone(*profile);
}

void AppInitializationViewController::onConsumerConfirmedOrSkipped()
{
    // A post that was under way when the form was skipped is still answered.
    const auto& profile = _controllers->consumerProfileViewController();
    // Both handlers go, whichever of them fired: a confirmation arriving after a skip would
    // otherwise run the board check again and could start the download twice.
    profile->consumerConfirmedEvent().remove();
    profile->skippedEvent().remove();
    checkBoardValidation();
}

void AppInitializationViewController::checkBoardValidation()
{
    // When the board has already been validated, nothing is cleared here, so whatever screen is
    // showing stays until the download flow or a later step changes it.
    if (_settings->boardValidatedPassed())
        return _downloadFlowManager->startContentDownload();
    const auto& validation = _controllers->boardValidationViewController();
    validation->start();
    showAlone(*validation);
}

void AppInitializationViewController::onBoardConfirmed()
{
    _controllers->boardValidationViewController()->boardValidatedEvent().remove();
    _downloadFlowManager->startContentDownload();
}

// Reached when the download flow reports that it is ready. The view is added on top of what is
// there, since addChild is used without clearing first.
void AppInitializationViewController::showToyManagementView()
{
    _toyManagement = _toyManagementProvider->get();
    _analytics->openScreen("Connect to toy");
    _containerView->addChild(_toyManagement->view());
    // Set before start, so that a connection made during the start is not missed.
    _toyManagement->toyConnectedEvent().set({this, &AppInitializationViewController::onToyConnected});
    _toyManagement->start();
}

void AppInitializationViewController::onToyConnected(const std::string& serialNumber)
{
    // The board is recorded before the flow is declared complete, so listeners of the event find
    // that done.
    _boardInfoTracker->trackBoardInfo(serialNumber);
    _appInitCompleteEvent.invoke();
}

void AppInitializationViewController::showAlone(const IViewController& screen)
{
    // Clearing only takes the old screen off; its controller lives on until onDestroy.
    _containerView->clearAllChildren();
    _containerView->addChild(screen.view());
}

void AppInitializationViewController::onDestroy()
{
    // The download flow goes before the download screen it was given. Every screen is destroyed,
    // shown or not, because all of them exist from the start.
    destroyAndReset(_downloadFlowManager);
    _controllers->downloadViewController()->destroy();
    _controllers->splashScreenViewController()->destroy();
    _controllers->consumerProfileViewController()->destroy();
    _controllers->languageModeViewController()->destroy();
    _controllers->boardValidationViewController()->destroy();
    // Still null if the flow ended before the download was ready.
    destroyAndReset(_toyManagement);
    ViewController::onDestroy();
}

} // namespace lunko
