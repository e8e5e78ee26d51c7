/*
 * Creates a controller of its own beside the running application and calls it at once. What was
 * asked must then happen once it can, or not at all if it was cancelled.
 */
#include "AppJourney.h"
#include "library/modules/mainmenu/MainMenuViewController.h"
#include "library/modules/toolbar/ToolbarViewController.h"
#include "runtime/display/Stage.h"

namespace lunko::testing {
namespace {

/// What the shell's controllers do when they are called before their art has loaded.
class ShellLoadingJourney : public AppJourney {
protected:
    /// A new one, over the running application.
    template <class Controller>
    Ref<Controller> present()
    {
        launchToMainMenu();
        const Ref<Controller> controller = injector().get<Controller>();
        runtime().stage().displayList().addChild(controller->view());
        return controller;
    }
};

TEST_F(ShellLoadingJourney, TheMainMenuEntersOnceItCan)
{
    const auto menu = present<MainMenuViewController>();
    bool hasEntered = false;
    // The listener is set before start(), so an entrance that ends early is not missed.
    menu->enterFinishedEvent().setOneTime({this, [&] { hasEntered = true; }});
    menu->start();
    EXPECT_TRUE(until(3000, [&] { return hasEntered; }));
}

TEST_F(ShellLoadingJourney, TheToolbarEntersOnceItCan)
{
    const auto toolbar = present<ToolbarViewController>();
    // Cancelling first must not stop a later enableToolbar() from taking effect.
    toolbar->cancel();
    toolbar->enableToolbar();
    wait(1000);
    EXPECT_TRUE(scene::armature("modes_selection_toolbar", "enter"));
}

TEST_F(ShellLoadingJourney, ACancelledToolbarStaysAway)
{
    const auto toolbar = present<ToolbarViewController>();
    toolbar->startToolbarTutorial();
    toolbar->cancel();
    wait(1000);
    // A press after the cancellation must not bring the toolbar or a guide back either.
    toolbar->onButtonDown();
    EXPECT_FALSE(until(30000, [] { return scene::armature("modes_selection_toolbar") || scene::armature("guide_*"); }));
}

} // namespace
} // namespace lunko::testing
