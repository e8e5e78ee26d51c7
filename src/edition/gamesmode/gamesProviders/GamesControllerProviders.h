/*
 * Makes game controller providers, each from the shared injector and the class of one controller,
 * through a single private template.
 */
#pragma once

#include "library/modules/gamesmode/gameproviders/GameControllerProvider.h"

namespace lunko {

/// Each call gives a new provider of that game's controllers.
class GamesControllerProviders final : public virtual Object {
public:
    explicit GamesControllerProviders(Injector& injector) : _injector(injector) {}

    Ref<IGameControllerProvider> CatchMeProvider() const;
    Ref<IGameControllerProvider> ConnectTheDotsProvider() const;
    Ref<IGameControllerProvider> CloudsProvider() const;
    Ref<IGameControllerProvider> RecipeRaceProvider() const;

private:
    template <class Controller>
    Ref<IGameControllerProvider> providerOf() const
    {
        return make<GenericGameControllerProvider>(_injector, classOf<IGameViewController, Controller>);
    }

    // Held by reference and not owned, so the injector must outlive this object.
    Injector& _injector;
};

} // namespace lunko
