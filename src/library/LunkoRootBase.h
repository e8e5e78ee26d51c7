#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"
#include "runtime/inject/Injector.h"

#include <memory>
#include <optional>
#include <vector>

namespace lunko {

class CoordinateSystem;
class IAnalyticsService;
class IAppInitializationViewController;
class IErrorTracker;
class IToyManager;
class MainSwitcherViewController;

/// The root of the display list. It composes the application, fits the design to the screen, drives the armatures, and
/// leads from the first-run flow to the main switcher.
class LunkoRootBase : public Sprite {
public:
    using Modules = std::vector<std::shared_ptr<const Module>>;

    /// `gameModules` are the edition's; they follow the library's and the toy type's.
    explicit LunkoRootBase(const Modules& gameModules);
    ~LunkoRootBase() override;

    void onRendererStarted();
    void trackErrorEvent(const UncaughtError& error);

    Injector& injector() { return _injector; }
    /// None until the first-run flow has finished.
    const Ref<MainSwitcherViewController>& mainSwitcher() const { return _rootSwitcherViewController; }

private:
    void onCreate() override;
    void onAddedToStage() override;

    void showOnScreenSimulator();
    void initFacebook();
    void fitToScreen();
    void loadAppInitController();
    void loadMainSwitcher();
    void removeAppInitController();

    Injector _injector;
    Ref<CoordinateSystem> _coordinateSystem;
    Ref<IToyManager> _toyManager;
    Ref<IAnalyticsService> _analytics;
    Ref<IErrorTracker> _errorTracker;
    Ref<IAppInitializationViewController> _appInitViewController;
    Ref<MainSwitcherViewController> _rootSwitcherViewController;
    std::optional<Timer> _timer; ///< Calls the iOS support extension, on iOS.
};

} // namespace lunko
