/*
 * Keeps the town, the main menu and the toolbar together for the main switcher, and lets the menu
 * be released on its own. The switcher looks them up here each time instead of storing its own
 * references, so a cleared menu is seen at its next lookup.
 */
#pragma once

#include "library/modules/establishingshot/EstablishingShotViewController.h"
#include "library/modules/mainmenu/MainMenuViewController.h"
#include "library/modules/toolbar/ToolbarViewController.h"

namespace lunko {

/// The controllers with which the main switcher begins.
class IMainSwitcherViewControllerControllers : public virtual Object {
public:
    virtual const Ref<EstablishingShotViewController>& establishingShotViewController() const = 0;
    /// None after `clearMainViewController`.
    virtual const Ref<MainMenuViewController>& mainMenuViewController() const = 0;
    virtual const Ref<IToolbarViewController>& toolbarViewController() const = 0;
    // Gives up this object's reference; the menu itself lives on while another Ref holds it.
    virtual void clearMainViewController() = 0;
};

class MainSwitcherViewControllerControllers final : public IMainSwitcherViewControllerControllers {
public:
    MainSwitcherViewControllerControllers(Ref<EstablishingShotViewController> town,
                                          Ref<MainMenuViewController> mainMenu, Ref<IToolbarViewController> toolbar)
        : _town(std::move(town)), _mainMenu(std::move(mainMenu)), _toolbar(std::move(toolbar))
    {}

    const Ref<EstablishingShotViewController>& establishingShotViewController() const override { return _town; }
    // Refers to the member itself, which clearMainViewController empties. A caller that needs the
    // menu for longer must copy the Ref, as handleEstablishingShotComplete does.
    const Ref<MainMenuViewController>& mainMenuViewController() const override { return _mainMenu; }
    const Ref<IToolbarViewController>& toolbarViewController() const override { return _toolbar; }
    void clearMainViewController() override { _mainMenu.reset(); }

private:
    // Not reset after construction, so it has to be non-null from the start: the switcher
    // dereferences it without a check. The same holds for `_toolbar`.
    Ref<EstablishingShotViewController> _town;
    Ref<MainMenuViewController> _mainMenu;
    Ref<IToolbarViewController> _toolbar;
};

} // namespace lunko
