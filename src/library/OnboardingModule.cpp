/*
 * Registers the screens of the initialization flow and the reconnect mode with the injector,
 * mostly as sets of assets, view and controller. Two classes shown elsewhere pick up the results:
 * LunkoRootBase requests the initialization controller, and the main switcher's providers take the
 * reconnect provider.
 */
#include "library/OnboardingModule.h"

#include "library/AppInitializationView.h"
#include "library/AppInitializationViewController.h"
#include "library/modules/boardvalidation/BoardValidationViewController.h"
#include "library/modules/consumerprofilemode/ConsumerProfileViewController.h"
#include "library/modules/languagemode/LanguagesViewController.h"
#include "library/modules/reconnectmode/ReconnectModeViewController.h"
#include "library/modules/splashscreens/SplashScreenViewController.h"
#include "library/settingsandservices/BoardInfoTracker.h"
#include "library/settingsandservices/download/DownloadFlowManager.h"

namespace lunko {

void OnboardingModule::configure(Injector& injector) const
{
    injector.bind<IAppInitializationView, AppInitializationView>();
    // LunkoRootBase::loadAppInitController asks for this interface, so without the binding the
    // application could not get past its start.
    injector.bind<IAppInitializationViewController, AppInitializationViewController>();
    injector.bind<IAppInitializationViewControllerControllers, AppInitializationViewControllerControllers>();

    // No assets are bound for the splash, unlike for the screens below. They have to come from an
    // edition's module, which LunkoRootBase installs after the library's.
    injector.bind<ISplashScreenView, SplashScreenView>();
    injector.bind<ISplashScreenViewController, SplashScreenViewController>();

    injector.bind<ILanguagesAssets, LanguagesAssets>();
    injector.bind<ILanguagesView, LanguagesView>();
    injector.bind<ILanguagesViewController, LanguagesViewController>();

    injector.bind<IConsumerProfileAssets, ConsumerProfileAssets>();
    injector.bind<IConsumerProfileView, ConsumerProfileView>();
    injector.bind<IConsumerProfileViewController, ConsumerProfileViewController>();
    // The two trackers are bound beside the profile screen, although they are neither views nor
    // controllers.
    injector.bind<IConsumerProfileTracker, ConsumerProfileTracker>();
    injector.bind<IBoardInfoTracker, BoardInfoTracker>();

    // Three views are bound here beside a single controller, so a change to one of the view
    // interfaces may concern the same controller.
    injector.bind<IBoardValidationAssets, BoardValidationAssets>();
    injector.bind<IBoardValidationView, BoardValidationView>();
    injector.bind<IDoYouHaveBoardView, DoYouHaveBoardView>();
    injector.bind<IBoardInfoView, BoardInfoView>();
    injector.bind<IBoardValidationViewController, BoardValidationViewController>();

    injector.bind<IToyManagementAssets, ToyManagementAssets>();
    injector.bind<IToyManagementView, ToyManagementView>();
    injector.bind<IToyManagementViewController, ToyManagementViewController>();
    // Bound in addition to the controller, for code that asks for a provider instead of a finished
    // controller.
    injector.bind<IToyManagementViewControllerProvider, ToyManagementViewControllerProvider>();

    injector.bind<IReconnectModeAssets, ReconnectModeAssets>();
    injector.bind<IReconnectModeView, ReconnectModeView>();
    injector.bind<IReconnectModeViewController, ReconnectModeViewController>();
    // MainSwitcherViewControllerProviders takes this provider in its constructor. The switcher
    // needs it to show the connection-lost mode, which can happen repeatedly in one session.
    injector.bind<IReconnectModeViewControllerProvider, ReconnectModeViewControllerProvider>();
}

} // namespace lunko
