/*
 * Supplies the reconnect mode's controller and a provider that makes it on demand. The controller
 * adds only its analytics name to the common mode behaviour. The provider hides the injector from
 * its callers, who see just create().
 */
#pragma once

#include "library/ModeViewController.h"
#include "library/modules/reconnectmode/IReconnectModeViewController.h"
#include "library/modules/reconnectmode/ReconnectModeView.h"
#include "runtime/inject/Injector.h"

namespace lunko {

/// It only waits to be replaced: reconnecting is the main switcher's work.
class ReconnectModeViewController final : public ModeViewController, public IReconnectModeViewController {
public:
    ReconnectModeViewController(const Ref<IReconnectModeView>& view, const Ref<IBoardSet>& boardSet)
        : ModeViewController(view, boardSet)
    {}

    std::string analyticsModeName() const override { return "ReconnectMode"; }
};

class ReconnectModeViewControllerProvider final : public IReconnectModeViewControllerProvider {
public:
    // The injector is asked for a provider here, not for a controller, so no screen is made and no
    // assets start loading until create() is called.
    explicit ReconnectModeViewControllerProvider(Injector& injector)
        : _provider(injector.provider<IReconnectModeViewController>())
    {}

    Ref<IReconnectModeViewController> create() override { return _provider(); }

private:
    Provider<IReconnectModeViewController> _provider;
};

} // namespace lunko
