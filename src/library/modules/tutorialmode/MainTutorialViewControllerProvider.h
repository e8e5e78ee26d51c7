/*
 * Puts off making a tutorial until get() is called, by keeping the injector's provider for it and
 * not a finished controller.
 */
#pragma once

#include "library/modules/tutorialmode/IMainTutorialViewController.h"
#include "runtime/inject/Injector.h"

namespace lunko {

class MainTutorialViewControllerProvider final : public IMainTutorialViewControllerProvider {
public:
    explicit MainTutorialViewControllerProvider(Injector& injector)
        : _tutorials(injector.provider<IMainTutorialViewController>())
    {}

    Ref<IMainTutorialViewController> get() override { return _tutorials(); }

private:
    Provider<IMainTutorialViewController> _tutorials;
};

} // namespace lunko
