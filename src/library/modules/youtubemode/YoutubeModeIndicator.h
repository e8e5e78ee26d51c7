/*
 * Gives the Video Room its icon in the mode indicator: the assets class lists the armature to
 * load, and the builder passes those assets and the icon's name to the common builder.
 */
#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/modeindicator/ModeIndicatorBuilder.h"

namespace lunko {

// These add no methods. They are separate types, so that this mode's assets and builder can be
// bound and asked for apart from another mode's.
class IYoutubeModeIndicatorAssets : public virtual IModeIndicatorAssets {};
class IYoutubeModeIndicatorBuilder : public virtual IModeIndicatorBuilder {};

class YoutubeModeIndicatorAssets final : public AssetsBase, public IYoutubeModeIndicatorAssets {
public:
    explicit YoutubeModeIndicatorAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        addArmatureToLoad("toolbar/WatchIcon");
    }
};

class YoutubeModeIndicatorBuilder final : public ModeIndicatorBuilder, public IYoutubeModeIndicatorBuilder {
public:
    static constexpr const char* ICON_ARMATURE_NAME = "select_watch_icon";

    explicit YoutubeModeIndicatorBuilder(Ref<IYoutubeModeIndicatorAssets> assets)
        : ModeIndicatorBuilder(std::move(assets), ICON_ARMATURE_NAME)
    {}
};

} // namespace lunko
