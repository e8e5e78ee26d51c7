/*
 * Ties the shared unlock code to this game: the assets class supplies the path of its pack, and
 * the builder hands those assets to its base.
 */
#pragma once

#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockBuilder.h"

namespace lunko::catchme {

// Empty, but a type of its own, so that it can be bound apart from other unlock assets.
class ICatchMeGameUnlockAssets : public virtual IGamesUnlockAssets {};

class CatchMeGameUnlockAssets final : public GamesUnlockAssets, public ICatchMeGameUnlockAssets {
public:
    CatchMeGameUnlockAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories)
        : GamesUnlockAssets(std::move(toyManager), languagesDirectories, "games/catchme/unlock/Assets")
    {}
};

class ICatchMeGameUnlockBuilder : public virtual IGamesUnlockBuilder {};

class CatchMeGameUnlockBuilder final : public GamesUnlockBuilder, public ICatchMeGameUnlockBuilder {
public:
    CatchMeGameUnlockBuilder(Ref<ICatchMeGameUnlockAssets> assets, Ref<ISettings> settings)
        : GamesUnlockBuilder(std::move(assets), std::move(settings))
    {}
};

} // namespace lunko::catchme
