/*
 * Fits the shared unlock-level assets and builder to the clouds game. The assets class adds the
 * game's asset path, and the builder hands those assets and the settings to its base.
 */
#pragma once

#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockBuilder.h"

namespace lunko::clouds {

// Adds no members: the separate type lets CloudsUnlockBuilder demand this game's assets in its
// constructor.
class ICloudsUnlockAssets : public virtual IGamesUnlockAssets {};

class CloudsUnlockAssets final : public GamesUnlockAssets, public ICloudsUnlockAssets {
public:
    CloudsUnlockAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories)
        : GamesUnlockAssets(std::move(toyManager), languagesDirectories, "games/clouds/unlock/Assets")
    {}
};

class ICloudsUnlockBuilder : public virtual IGamesUnlockBuilder {};

class CloudsUnlockBuilder final : public GamesUnlockBuilder, public ICloudsUnlockBuilder {
public:
    CloudsUnlockBuilder(Ref<ICloudsUnlockAssets> assets, Ref<ISettings> settings)
        : GamesUnlockBuilder(std::move(assets), std::move(settings))
    {}
};

} // namespace lunko::clouds
