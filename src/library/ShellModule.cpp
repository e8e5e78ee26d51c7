/*
 * Registers what surrounds the modes: device information, debugging aids, the main switcher's
 * collaborators, the toolbar, the mode indicators and the board guides. Most entries pair an
 * interface with a class, a few are shared, and the device information is a ready object.
 */
#include "library/ShellModule.h"

#include "library/MainSwitcherViewControllerControllers.h"
#include "library/MainSwitcherViewControllerProviders.h"
#include "library/debugging/DebugButtons.h"
#include "library/devices/DeviceManager.h"
#include "library/modules/boardguides/AttachDetachFigureBoardGuide.h"
#include "library/modules/createmode/modeindicator/CreateModeIndicator.h"
#include "library/modules/gamesmode/gamesmodeindicator/GamesModeIndicator.h"
#include "library/modules/storiesmode/storiesmodeindicator/StoriesModeIndicator.h"
#include "library/modules/youtubemode/YoutubeModeIndicator.h"

namespace lunko {

void ShellModule::configure(Injector& injector) const
{
    // The argument is evaluated here, so the device is queried while the modules are being
    // installed, in LunkoRootBase's constructor. The DeviceManager is a temporary and is gone
    // after this statement.
    injector.bindInstance<IDeviceInfo>(DeviceManager().getDeviceInfo());
    injector.bindShared<ICheater, Cheater>();
    injector.bindShared<ILogEmailSender, LogEmailSenderButton>();

    // These two are constructor arguments of MainSwitcherViewController. The town and the main
    // menu inside the second are requested by their concrete classes, so no interface is bound for
    // those controllers.
    injector.bind<IMainSwitcherViewControllerProviders, MainSwitcherViewControllerProviders>();
    injector.bind<IMainSwitcherViewControllerControllers, MainSwitcherViewControllerControllers>();
    injector.bind<IMainMenuView, MainMenuView>();

    injector.bind<IToolbarAssets, ToolbarAssets>();
    injector.bind<IToolbarView, ToolbarView>();
    // Shared, so that whoever injects the toolbar gets the one the main switcher listens to. With
    // a separate instance, its mode choices would not reach the switcher.
    injector.bindShared<IToolbarViewController, ToolbarViewController>();

    // Each of the four indicators has its assets and its builder bound.
    // ModeViewControllerProvidersCollection::modeIndicators calls the builders that the settings
    // list.
    injector.bind<IStoriesModeIndicatorAssets, StoriesModeIndicatorAssets>();
    injector.bind<IStoriesModeIndicatorBuilder, StoriesModeIndicatorBuilder>();
    injector.bind<IGamesModeIndicatorAssets, GamesModeIndicatorAssets>();
    injector.bind<IGamesModeIndicatorBuilder, GamesModeIndicatorBuilder>();
    injector.bind<ICreateModeIndicatorAssets, CreateModeIndicatorAssets>();
    injector.bind<ICreateModeIndicatorBuilder, CreateModeIndicatorBuilder>();
    injector.bind<IYoutubeModeIndicatorAssets, YoutubeModeIndicatorAssets>();
    injector.bind<IYoutubeModeIndicatorBuilder, YoutubeModeIndicatorBuilder>();

    // The guides follow as pairs of view and controller. The one for placing a figure also has a
    // provider, for code that asks for the provider rather than the controller.
    injector.bind<IBoardGuidesProvider, BoardGuidesProvider>();
    injector.bind<IClickOnBoardGuideView, ClickOnBoardGuideView>();
    injector.bind<IClickOnBoardGuideViewController, ClickOnBoardGuideViewController>();
    injector.bind<IPlaceFigureBoardGuideView, PlaceFigureBoardGuideView>();
    injector.bind<IPlaceFigureBoardGuideViewController, PlaceFigureBoardGuideViewController>();
    injector.bind<IPlaceFigureBoardGuideViewControllerProvider, PlaceFigureBoardGuideViewControllerProvider>();
    injector.bind<IAttachDetachFigureBoardGuideView, AttachDetachFigureBoardGuideView>();
    injector.bind<IAttachDetachFigureBoardGuideViewController, AttachDetachFigureBoardGuideViewController>();
}

} // namespace lunko
