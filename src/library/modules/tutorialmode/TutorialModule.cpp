/*
 * Binds the interfaces of the tutorial mode to their classes, so that the injector can put
 * together the controller, its container view and the scenes.
 */
#include "library/modules/tutorialmode/TutorialModule.h"

#include "library/modules/tutorialmode/MainTutorialViewController.h"
#include "library/modules/tutorialmode/MainTutorialViewControllerProvider.h"

namespace lunko {

void TutorialModule::configure(Injector& injector) const
{
    injector.bind<IMainTutorialViewControllerProvider, MainTutorialViewControllerProvider>();
    injector.bind<IMainTutorialViewController, MainTutorialViewController>();
    injector.bind<IMainTutorialContainerView, MainTutorialContainerView>();

    // MainTutorialViewController's constructor asks for the three scene controllers by these
    // interfaces and sets their order itself.
    injector.bind<IStartSceneController, StartSceneController>();
    injector.bind<IStartSceneView, StartSceneView>();
    injector.bind<ILocationSceneController, LocationSceneController>();
    injector.bind<ILocationSceneView, LocationSceneView>();
    injector.bind<IFriendsSceneController, FriendsSceneController>();
    injector.bind<IFriendsSceneView, FriendsSceneView>();
}

} // namespace lunko
