/*
 * Composes the injector in the constructor, fetches the services in onCreate, and from there leads
 * the display from the initialization screen to the main switcher. That passage is a chain of
 * one-time events: appInitCompleteEvent loads the switcher, and the switcher's enterFinishedEvent
 * removes the initialization screen. onAddedToStage, onRendererStarted and trackErrorEvent use
 * members that onCreate fills, so onCreate has to run before them.
 */
#include "library/LunkoRootBase.h"

#include "apphelper/AppHelper.h"
#include "library/IAppInitializationViewController.h"
#include "library/LunkoModule.h"
#include "library/MainSwitcherViewController.h"
#include "library/dependencies/layout/Stages.h"
#include "library/settingsandservices/SystemConfig.h"
#include "library/settingsandservices/facebook/Facebook.h"
#include "library/settingsandservices/facebook/FacebookExtension.h"
#include "library/settingsandservices/logging/ErrorTracker.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/toy/ToyTypeModules.h"
#include "runtime/Runtime.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<LunkoRootBase>();

// 20,000 milliseconds, so the endless timer calls the workaround every 20 seconds.
constexpr Milliseconds IOS_SUPPORT_PERIOD = 20000;

// Compares the configured string with the two known types and installs the matching module.
// Another value throws, and since the constructor calls this, the root is then not created.
void installToyType(Injector& injector)
{
    const std::string toyType = SystemConfig::toyType();
    if (toyType == SystemConfig::TOY_TYPE_BLE)
        injector.install(ToyTypeBLEModule());
    else if (toyType == SystemConfig::TOY_TYPE_SIMULATOR)
        injector.install(ToyTypeSimulatorModule());
    else
        throw Error("Unknown toy type configuration " + toyType);
}

} // namespace

// Gathers bindings; the first objects are requested in onCreate. Every pointer in `gameModules` is
// dereferenced, so none may be null.
LunkoRootBase::LunkoRootBase(const Modules& gameModules)
{
    LOGGER.debug("The renderer's root has been created");
    _injector.install(LunkoModule());
    installToyType(_injector);
    for (const auto& module : gameModules)
        _injector.install(*module);
}

LunkoRootBase::~LunkoRootBase() = default;

void LunkoRootBase::onCreate()
{
    _coordinateSystem = _injector.get<CoordinateSystem>();
    _toyManager = _injector.get<IToyManager>();
    _analytics = _injector.get<IAnalyticsService>();
    _analytics->openScreen("Start App");
    _errorTracker = _injector.get<IErrorTracker>();

    showOnScreenSimulator();
    // The world clock has to be advanced from outside, so this handler does it on every frame,
    // with measured time rather than a fixed step.
    runtime().renderer().enterFrame.add({this, [] { runtime().worldClock().advanceTime(WorldClock::MEASURED); }});
    initFacebook();
    loadAppInitController();
}

void LunkoRootBase::showOnScreenSimulator()
{
    // Without a simulator the method does nothing. Otherwise the simulator joins the stage's
    // overlay, not this sprite, so its scale and position are set here and do not come from the
    // coordinate system.
    if (const Ref<DisplayObject> simulator = _toyManager->getOnScreenSimulator()) {
        simulator->setScale(3);
        simulator->setX(50);
        runtime().stage().overlay().addChild(simulator);
    }
}

void LunkoRootBase::initFacebook()
{
    LOGGER.debug("Initializing the social-network extension");
    if (!FacebookExtension::isSupported())
        LOGGER.debug("The social-network extension is not supported: it works only on mobile");
    _injector.get<IFacebook>()->initFacebook();
}

void LunkoRootBase::onAddedToStage()
{
    // The first fit is made by hand, because the resize event reports later changes.
    fitToScreen();
    runtime().stage().resized.add({this, &LunkoRootBase::fitToScreen});
    if (runtime().device().manufacturer.find("iOS") != std::string::npos) {
        // `emplace` destroys the timer of an earlier call first, so a root added to the stage
        // again still holds a single one. On other platforms `_timer` stays empty.
        _timer.emplace(IOS_SUPPORT_PERIOD, Timer::ENDLESS,
                       Handler<>{this, [] { AppHelper::getInstance().doWorkaround(); }});
        _timer->start();
    }
}

// `setup` comes first, because `applyTo` and `scaleFactor` depend on the size it was given. The
// whole sequence, `Stages::init` included, runs again on every resize.
void LunkoRootBase::fitToScreen()
{
    const Size screen = runtime().stage().size();
    _coordinateSystem->setup(screen.width, screen.height);
    _coordinateSystem->applyTo(*this);
    LOGGER.debug("Screen size ratio {0}", _coordinateSystem->scaleFactor());
    _injector.get<Stages>()->init();
}

void LunkoRootBase::onRendererStarted()
{
    _toyManager->start();
}

void LunkoRootBase::loadAppInitController()
{
    _analytics->openScreen("appInit");
    // Kept in a member because it is needed after its own flow has ended: loadMainSwitcher asks it
    // about a lost board, and removeAppInitController takes its view off the screen.
    _appInitViewController = _injector.get<IAppInitializationViewController>();
    addChild(_appInitViewController->containerView());
    _appInitViewController->appInitCompleteEvent().setOneTime({this, &LunkoRootBase::loadMainSwitcher});
}

// The initialization view remains a child until the switcher reports the end of its opening. A
// board lost during initialization is handed over at the end, once the switcher and its listeners
// exist.
void LunkoRootBase::loadMainSwitcher()
{
    _analytics->openScreen("MainMenu");
    _rootSwitcherViewController = _injector.get<MainSwitcherViewController>();
    addChild(_rootSwitcherViewController->containerView());
    _rootSwitcherViewController->enterFinishedEvent().setOneTime({this, &LunkoRootBase::removeAppInitController});
    if (_appInitViewController->hasLostBoard())
        _rootSwitcherViewController->handleToyDisconnected();
}

void LunkoRootBase::removeAppInitController()
{
    // The view is reached through the controller, so it must be removed before the controller is
    // destroyed and the reference reset.
    removeChild(_appInitViewController->containerView());
    destroyAndReset(_appInitViewController);
}

// An event without an error object is reported by its message and its number as text, for example
// 42 as "42". Both kinds carry the stage size at the time of the report.
void LunkoRootBase::trackErrorEvent(const UncaughtError& error)
{
    const Size screen = runtime().stage().size();
    if (error.isErrorObject)
        _errorTracker->trackUncaughtError(error, screen.width, screen.height);
    else
        _errorTracker->trackUnknownError(error.message, std::to_string(error.id), screen.width, screen.height);
}

} // namespace lunko
