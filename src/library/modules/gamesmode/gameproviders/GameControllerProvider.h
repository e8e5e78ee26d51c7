/*
 * Defers the building of a game: a provider is kept, and create() runs the stored controller class
 * against the stored injector. The injector is held by reference, so it must outlive the provider.
 */
#pragma once

#include "library/modules/gamesmode/IGameViewController.h"
#include "runtime/inject/InjectableClass.h"

namespace lunko {

class IGameControllerProvider : public virtual Object {
public:
    /// A new one on every call.
    virtual Ref<IGameViewController> create() = 0;
};

class GenericGameControllerProvider final : public IGameControllerProvider {
public:
    GenericGameControllerProvider(Injector& injector, InjectableClass<IGameViewController> controllerClass)
        : _injector(injector), _controllerClass(controllerClass)
    {}

    Ref<IGameViewController> create() override { return _controllerClass(_injector); }

private:
    Injector& _injector;
    InjectableClass<IGameViewController> _controllerClass;
};

} // namespace lunko
