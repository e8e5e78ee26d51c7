/*
 * Leads from the main menu through the tutorial to the modes, and connects the board, the toolbar
 * and the town to the mode on show. Changes of mode go through switchToModeViewController, whether
 * a toolbar choice, the tutorial or a lost or regained board causes them. Placements go to the
 * current mode if it supports the figure, while button events go to a separate responder: first
 * the main menu, then the tutorial, and the toolbar once the tutorial is complete.
 * `_currentModeIndex` stays empty until a mode is chosen and decides where a reconnection leads.
 */
#include "library/MainSwitcherViewController.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<MainSwitcherViewController>();

// The base class gets this container as its background, with the town's view as the first child.
Ref<IView> containerOver(const IViewController& background)
{
    const Ref<View> container = make<View>();
    container->addChild(background.view());
    return container;
}

} // namespace

// The base class is initialized before the members, so `controllers` can still be read there
// although it is moved from later. The last two initializers read `_providers` and `_controllers`
// instead of the emptied parameters, which works because those members are declared earlier in the
// class.
MainSwitcherViewController::MainSwitcherViewController(Ref<IToyManager> toyManager, Ref<ISettings> settings,
                                                       Ref<IAnalyticsService> analyticsService,
                                                       Ref<IMainSwitcherViewControllerProviders> providers,
                                                       Ref<IMainSwitcherViewControllerControllers> controllers)
    : SwitcherViewController(containerOver(*controllers->establishingShotViewController()),
                             controllers->mainMenuViewController(), controllers->toolbarViewController()),
      _toyManager(std::move(toyManager)), _settings(std::move(settings)),
      _analyticsService(std::move(analyticsService)), _providers(std::move(providers)),
      _controllers(std::move(controllers)),
      _modeViewControllerProviders(_providers->modeViewControllerProvidersCollection().modeProviders()),
      _currentButtonResponder(_controllers->mainMenuViewController())
{
    _controllers->mainMenuViewController()->mainMenuFinishedEvent().setOneTime(
        {this, &MainSwitcherViewController::startTutorial});
    listenToBoard();
    listenToToolbar();
    town().establishShotCompleteEvent().setOneTime({this, &MainSwitcherViewController::handleEstablishingShotComplete});
}

void MainSwitcherViewController::listenToBoard()
{
    // Builds a listener for one responder method. The mode is looked up when the event arrives,
    // not here, so the listeners need no new registration when the mode changes.
    const auto placementTo = [this](PlacementOperation operation) -> IToyManager::LocationListener {
        return {this, [this, operation](const LocationUpdateEvent& event) { routePlacement(event, operation); }};
    };
    _toyManager->addButtonEventListener({this, [this] { routeButton(&IToyButtonResponder::onButtonUp); }},
                                        {this, [this] { routeButton(&IToyButtonResponder::onButtonDown); }});
    _toyManager->addHotspotUpdateEventListener(placementTo(&IToyResponder::onElementAttached),
                                               placementTo(&IToyResponder::onElementDetached),
                                               placementTo(&IToyResponder::onElementDetachedAttached));
    _toyManager->connectedEvent().set({this, &MainSwitcherViewController::handleToyReconnect});
    _toyManager->disconnectedEvent().set({this, &MainSwitcherViewController::handleToyDisconnected});
}

void MainSwitcherViewController::listenToToolbar()
{
    toolbar().modeSelectedEvent().set({this, &MainSwitcherViewController::onModeSelected});
    toolbar().toolbarDidExitEvent().set({this, [this] { currentMode().onToolbarHid(); }});
    toolbar().toolbarWillShowEvent().set({this, [this] { currentMode().onToolbarShowed(); }});
}

void MainSwitcherViewController::handleEstablishingShotComplete()
{
    // Invoked before the menu starts, so LunkoRootBase takes the initialization screen away first.
    _enterFinishedEvent.invoke();
    // A disconnection during the opening shot has replaced the main menu for good.
    if (const Ref<MainMenuViewController> mainMenu = _controllers->mainMenuViewController()) {
        mainMenu->enterFinishedEvent().setOneTime({this, &MainSwitcherViewController::handleFirstTimeRun});
        mainMenu->start();
    }
}

// Runs once the main menu has entered. On later launches the flag is already set and the settings
// are not written again.
void MainSwitcherViewController::handleFirstTimeRun()
{
    if (_settings->appLaunched())
        return;
    LOGGER.debug("Main Switcher View Controller: first app launch ever");
    _settings->setAppLaunched();
}

// Reached from the main menu, and again from handleToyReconnect if no mode has been chosen yet.
// The completion handler is set before the switch, so a tutorial that finishes while starting is
// still heard. The responder is a weak reference and does not keep the tutorial alive.
void MainSwitcherViewController::startTutorial()
{
    const Ref<IMainTutorialViewController> tutorial = _providers->tutorialModeViewControllerProvider().get();
    tutorial->tutorialCompletedEvent().setOneTime({this, &MainSwitcherViewController::handleTutorialComplete});
    _currentButtonResponder = tutorial;
    switchToModeViewController(tutorial);
}

// No mode index is set here, so a board lost before the first toolbar choice leads back to the
// tutorial.
void MainSwitcherViewController::handleTutorialComplete()
{
    _currentButtonResponder = _controllers->toolbarViewController();
    toolbar().startToolbarTutorial();
}

void MainSwitcherViewController::onModeSelected(int modeIndex)
{
    // Choosing the current mode again does nothing. The first choice always passes, since an empty
    // optional differs from every index, 0 included.
    if (modeIndex != _currentModeIndex)
        switchToMode(modeIndex);
}

void MainSwitcherViewController::switchToMode(int modeIndex)
{
    // `at` throws for an index outside the table, such as 4 with four modes. The index is stored
    // after the switch, so a failed creation leaves the previous one in place.
    switchToModeViewController(_modeViewControllerProviders.at(modeIndex)->create());
    _currentModeIndex = modeIndex;
}

void MainSwitcherViewController::switchToModeViewController(const Ref<IModeViewController>& next)
{
    _analyticsService->openScreen(next->analyticsModeName());

    // Before the switch, so that a mode which stops the town as it starts is heard.
    currentMode().establishingShotStateEvent().remove();
    next->establishingShotStateEvent().set({this, &MainSwitcherViewController::onEstablishingStateEvent});
    // The mode being left may have stopped the town, so it plays again by default; a new mode that
    // wants it still sends false through its event.
    town().playEstablishingAnimation();

    switchToViewController(next);
    // Must follow the switch, so that currentMode is the new mode and the setting is not taken
    // from the old one.
    _toyManager->setIsDetachAttachEnabled(currentMode().isDetachAttachEventEnabled());
    // The main menu is not returned to after the first switch. Further calls find the reference
    // already empty and change nothing.
    _controllers->clearMainViewController();
}

void MainSwitcherViewController::onEstablishingStateEvent(bool play)
{
    play ? town().playEstablishingAnimation() : town().stopEstablishingAnimation();
}

// `connect` comes last, so the reconnect mode is in place before the board can answer.
// `_currentModeIndex` is left alone: if the board is lost in mode 2, handleToyReconnect creates
// mode 2 anew.
void MainSwitcherViewController::handleToyDisconnected()
{
    LOGGER.debug("Showing reconnect mode screen, try to reconnect...");
    toolbar().cancel();
    switchToModeViewController(_providers->reconnectModeViewControllerProvider().create());
    _toyManager->connect();
}

void MainSwitcherViewController::handleToyReconnect()
{
    LOGGER.debug("Toy Reconnected successfully");
    // Without a chosen mode the tutorial starts over and the toolbar is not enabled here.
    if (!_currentModeIndex)
        return startTutorial();
    switchToMode(*_currentModeIndex);
    toolbar().enableToolbar();
}

// A figure the current mode does not support is dropped without notice. The member pointer still
// dispatches virtually, so the mode's own override runs.
void MainSwitcherViewController::routePlacement(const LocationUpdateEvent& event, PlacementOperation operation)
{
    if (currentMode().isFigureSupported(event.figure->alias()))
        (currentMode().*operation)(event.figure, event.location);
}

void MainSwitcherViewController::routeButton(void (IToyButtonResponder::*operation)())
{
    // The lock keeps the responder alive during the call. An expired one is skipped, and so is one
    // that has been destroyed but is still referenced elsewhere.
    if (const Ref<IToyButtonResponder> responder = _currentButtonResponder.lock();
        responder && !responder->isDestroyed())
        (*responder.*operation)();
}

} // namespace lunko
