/*
 * Maps the mode's interfaces to the classes that the injector builds for them. The bindings meet
 * in constructors: CreateSwitcherViewController takes the switcher view, the controllers and the
 * recorder provider, and CreateModeControllers takes the screens. A new constructor parameter of
 * an interface type needs a binding too, here or in the edition.
 */
#include "library/modules/createmode/CreateModeModule.h"

#include "library/modules/createmode/CreateModeControllers.h"
#include "library/modules/createmode/CreateSwitcherView.h"
#include "library/modules/createmode/command/CommandJSONSerializer.h"

namespace lunko {

void CreateModeModule::configure(Injector& injector) const
{
    injector.bind<ICreateSwitcherView, CreateSwitcherView>();
    injector.bind<ICreateModeControllers, CreateModeControllers>();

    // The services behind a story. A new recorder is wanted at each entry into the recording
    // state, so a provider is bound rather than a recorder.
    injector.bind<ICommandsQueuePersister, FileCommandsQueuePersister>();
    injector.bind<ICreatedStoryRecorderProvider, CreatedStoryRecorderProvider>();
    injector.bind<ICreatedStoryPlayerProvider, CreatedStoryPlayerProvider>();

    injector.bind<ICreateCameraMenuAssets, CreateCameraMenuAssets>();
    injector.bind<ICreateCameraMenuViewController, CreateCameraMenuViewController>();
    injector.bind<ICreateRecordView, CreateRecordView>();
    injector.bind<ICreateRecordViewController, CreateRecordViewController>();
    injector.bind<ICreateSelectMenuView, CreateSelectMenuView>();
    injector.bind<ICreateSelectMenuViewController, CreateSelectMenuViewController>();
    injector.bind<ICreateWatchView, CreateWatchView>();
    injector.bind<ICreateWatchViewController, CreateWatchViewController>();

    // The tutorial switcher is one of the mode's five controllers, and so is started and presented
    // like a screen.
    injector.bind<ICreateTutorialSwitcherView, CreateTutorialSwitcherView>();
    injector.bind<ICreateTutorialSwitcher, CreateTutorialSwitcher>();
    injector.bind<ICreateTutorialView, CreateTutorialView>();
    injector.bind<ICreateTutorialViewController, CreateTutorialViewController>();
    injector.bind<ICreateSelectWatchTutorialView, CreateSelectWatchTutorialView>();
    injector.bind<ICreateSelectWatchTutorialController, CreateSelectWatchTutorialController>();
    injector.bind<ICreateSelectRecordTutorialView, CreateSelectRecordTutorialView>();
    injector.bind<ICreateSelectRecordTutorialController, CreateSelectRecordTutorialController>();
}

} // namespace lunko
