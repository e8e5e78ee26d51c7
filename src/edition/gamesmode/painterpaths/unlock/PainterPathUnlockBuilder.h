/*
 * Gives the painter paths level menu its own asset and builder types, while their behaviour is
 * inherited from the library's GamesUnlock classes.
 */
#pragma once

#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockBuilder.h"

namespace lunko::painterpaths {

class IPainterPathUnlockAssets : public virtual IGamesUnlockAssets {};

class PainterPathUnlockAssets final : public GamesUnlockAssets, public IPainterPathUnlockAssets {
public:
    // The menu's asset path is the one thing added here; the other arguments go straight to the
    // base.
    PainterPathUnlockAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories)
        : GamesUnlockAssets(std::move(toyManager), languagesDirectories, "games/painterpaths/LevelMenu")
    {}
};

class IPainterPathUnlockBuilder : public virtual IGamesUnlockBuilder {};

class PainterPathUnlockBuilder final : public GamesUnlockBuilder, public IPainterPathUnlockBuilder {
public:
    PainterPathUnlockBuilder(Ref<IPainterPathUnlockAssets> assets, Ref<ISettings> settings)
        : GamesUnlockBuilder(std::move(assets), std::move(settings))
    {}
};

} // namespace lunko::painterpaths
