#pragma once

#include "library/IModeViewControllerSettings.h"

namespace lunko {

class IModeViewControllerProvider : public virtual Object {
public:
    /// A new controller on every call.
    virtual Ref<IModeViewController> create() = 0;
};

class GenericModeViewControllerProvider final : public IModeViewControllerProvider {
public:
    GenericModeViewControllerProvider(Injector& injector, InjectableClass<IModeViewController> modeClass)
        : _injector(injector), _modeClass(modeClass)
    {}

    Ref<IModeViewController> create() override { return _modeClass(_injector); }

private:
    Injector& _injector;
    InjectableClass<IModeViewController> _modeClass;
};

/// Turns the edition's table of modes into objects. Each list is new on every call, in the order of the table.
class ModeViewControllerProvidersCollection final : public virtual Object {
public:
    ModeViewControllerProvidersCollection(Injector& injector, Ref<IModeViewControllerSettings> settings)
        : _injector(injector), _settings(std::move(settings))
    {}

    std::vector<Ref<IModeViewControllerProvider>> modeProviders() const;
    std::vector<Ref<IModeIndicatorViewController>> modeIndicators() const;

private:
    Injector& _injector;
    Ref<IModeViewControllerSettings> _settings;
};

} // namespace lunko
