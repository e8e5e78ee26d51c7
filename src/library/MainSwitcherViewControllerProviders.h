/*
 * Bundles the sources of the reconnect mode, the tutorial and the selectable modes, so that the
 * main switcher takes one constructor argument for them. The interface hands out plain references,
 * while the implementation owns the objects behind them.
 */
#pragma once

#include "library/ModeViewControllerProvidersCollection.h"
#include "library/modules/reconnectmode/IReconnectModeViewController.h"
#include "library/modules/tutorialmode/IMainTutorialViewController.h"

namespace lunko {

/// Where the main switcher gets the modes that it makes anew each time.
class IMainSwitcherViewControllerProviders : public virtual Object {
public:
    // Asked each time the board is lost, and the switcher then creates a controller from it.
    virtual IReconnectModeViewControllerProvider& reconnectModeViewControllerProvider() const = 0;
    virtual IMainTutorialViewControllerProvider& tutorialModeViewControllerProvider() const = 0;
    // The switcher asks for this once, in its constructor, and keeps the resulting list of
    // providers.
    virtual ModeViewControllerProvidersCollection& modeViewControllerProvidersCollection() const = 0;
};

class MainSwitcherViewControllerProviders final : public IMainSwitcherViewControllerProviders {
public:
    MainSwitcherViewControllerProviders(Ref<IReconnectModeViewControllerProvider> reconnect,
                                        Ref<IMainTutorialViewControllerProvider> tutorial,
                                        Ref<ModeViewControllerProvidersCollection> modes)
        : _reconnect(std::move(reconnect)), _tutorial(std::move(tutorial)), _modes(std::move(modes))
    {}

    // Dereferences the pointer without a check, as the two getters below do, so the constructor
    // must be given three non-null references.
    IReconnectModeViewControllerProvider& reconnectModeViewControllerProvider() const override { return *_reconnect; }
    IMainTutorialViewControllerProvider& tutorialModeViewControllerProvider() const override { return *_tutorial; }
    ModeViewControllerProvidersCollection& modeViewControllerProvidersCollection() const override { return *_modes; }

private:
    // These references keep the objects alive; what the getters return is valid no longer than
    // that.
    Ref<IReconnectModeViewControllerProvider> _reconnect;
    Ref<IMainTutorialViewControllerProvider> _tutorial;
    Ref<ModeViewControllerProvidersCollection> _modes;
};

} // namespace lunko
