#pragma once

#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockAssets.h"
#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockViewController.h"

namespace lunko {

class IGamesUnlockBuilder : public virtual Object {
public:
    /// Ask each builder for one: the menu takes over the builder's asset set.
    virtual Ref<IGamesUnlockViewController> buildGamesUnlockController() = 0;
};

/// The base of each game's builder, which gives it that game's level menu assets.
class GamesUnlockBuilder : public virtual IGamesUnlockBuilder {
public:
    Ref<IGamesUnlockViewController> buildGamesUnlockController() override;

protected:
    GamesUnlockBuilder(Ref<IGamesUnlockAssets> assets, Ref<ISettings> settings)
        : _assets(std::move(assets)), _settings(std::move(settings))
    {}

private:
    Ref<IGamesUnlockAssets> _assets;
    Ref<ISettings> _settings;
};

} // namespace lunko
