/*
 * Supplies the generic mode indicator with the art and the name of one mode. The empty interfaces
 * add no members, but they are distinct types, so the builder's constructor takes only this mode's
 * assets.
 */
#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/modeindicator/ModeIndicatorBuilder.h"

namespace lunko {

class IGamesModeIndicatorAssets : public virtual IModeIndicatorAssets {};
class IGamesModeIndicatorBuilder : public virtual IModeIndicatorBuilder {};

class GamesModeIndicatorAssets final : public AssetsBase, public IGamesModeIndicatorAssets {
public:
    explicit GamesModeIndicatorAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        // Queued in the constructor, so the armature is known before anyone starts the load.
        addArmatureToLoad("toolbar/GamesIcon");
    }
};

class GamesModeIndicatorBuilder final : public ModeIndicatorBuilder, public IGamesModeIndicatorBuilder {
public:
    explicit GamesModeIndicatorBuilder(Ref<IGamesModeIndicatorAssets> assets)
        : ModeIndicatorBuilder(std::move(assets), "select_games_icon")
    {}
};

} // namespace lunko
