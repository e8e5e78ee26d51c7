/*
 * Sets up the stories icon for the shared mode indicator. The assets class queues the icon's
 * armature for loading, and the builder passes an armature name to the base builder, which does
 * the rest.
 */
#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/modeindicator/ModeIndicatorBuilder.h"

namespace lunko {

class IStoriesModeIndicatorAssets : public virtual IModeIndicatorAssets {};
class IStoriesModeIndicatorBuilder : public virtual IModeIndicatorBuilder {};

class StoriesModeIndicatorAssets final : public AssetsBase, public IStoriesModeIndicatorAssets {
public:
    explicit StoriesModeIndicatorAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        // Queued in the constructor, so the entry is there before a caller can start the load.
        addArmatureToLoad("toolbar/StoryIcon");
    }
};

class StoriesModeIndicatorBuilder final : public ModeIndicatorBuilder, public IStoriesModeIndicatorBuilder {
public:
    static constexpr const char* ICON_ARMATURE_NAME = "select_story_icon";

    explicit StoriesModeIndicatorBuilder(Ref<IStoriesModeIndicatorAssets> assets)
        : ModeIndicatorBuilder(std::move(assets), ICON_ARMATURE_NAME)
    {}
};

} // namespace lunko
