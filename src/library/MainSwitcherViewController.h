#pragma once

#include "library/MainSwitcherViewControllerControllers.h"
#include "library/MainSwitcherViewControllerProviders.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/dependencies/controllers/SwitcherViewController.h"
#include "library/settingsandservices/Settings.h"
#include "library/toy/IToyManager.h"

namespace lunko {

/// The top of the application once the first-run flow is over: the town, the current mode above it, and the toolbar
/// above that. It leads from the main menu through the tutorial to the modes, and routes the board's events.
class MainSwitcherViewController final : public SwitcherViewController {
public:
    MainSwitcherViewController(Ref<IToyManager> toyManager, Ref<ISettings> settings,
                               Ref<IAnalyticsService> analyticsService,
                               Ref<IMainSwitcherViewControllerProviders> providers,
                               Ref<IMainSwitcherViewControllerControllers> controllers);

    const Ref<IView>& containerView() const { return view(); }
    /// The town's opening shot has ended.
    OneTimeEvent<>& enterFinishedEvent() { return _enterFinishedEvent; }

    void switchToModeViewController(const Ref<IModeViewController>& next);
    /// Only once the first mode has been chosen.
    IModeViewController& currentMode() const { return *currentViewController(); }
    /// Shows the connection-lost mode until the board is back. Public for a board lost before the switcher existed.
    void handleToyDisconnected();

private:
    using PlacementOperation = void (IToyResponder::*)(const Ref<ToyFigure>&, const Ref<ToyLocation>&);

    void listenToBoard();
    void listenToToolbar();

    void handleEstablishingShotComplete();
    void handleFirstTimeRun();
    void startTutorial();
    void handleTutorialComplete();
    void onModeSelected(int modeIndex);
    void switchToMode(int modeIndex);
    void onEstablishingStateEvent(bool play);
    void handleToyReconnect();

    void routePlacement(const LocationUpdateEvent& event, PlacementOperation operation);
    void routeButton(void (IToyButtonResponder::*operation)());

    IToolbarViewController& toolbar() const { return *_controllers->toolbarViewController(); }
    EstablishingShotViewController& town() const { return *_controllers->establishingShotViewController(); }

    Ref<IToyManager> _toyManager;
    Ref<ISettings> _settings;
    Ref<IAnalyticsService> _analyticsService;
    Ref<IMainSwitcherViewControllerProviders> _providers;
    Ref<IMainSwitcherViewControllerControllers> _controllers;

    std::vector<Ref<IModeViewControllerProvider>> _modeViewControllerProviders;
    std::optional<int> _currentModeIndex; ///< The mode chosen last on the toolbar.
    std::weak_ptr<IToyButtonResponder> _currentButtonResponder;
    OneTimeEvent<> _enterFinishedEvent;
};

} // namespace lunko
