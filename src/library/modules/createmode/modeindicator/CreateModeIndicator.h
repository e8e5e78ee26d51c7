/*
 * Fits the general mode indicator to create mode by naming its icon file and the armature to build
 * from it.
 */
#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/modeindicator/ModeIndicatorBuilder.h"

namespace lunko {

// These interfaces add no methods. They give create mode types of its own, so the builder below
// accepts create mode's assets and not those of another mode.
class ICreateModeIndicatorAssets : public virtual IModeIndicatorAssets {};
class ICreateModeIndicatorBuilder : public virtual IModeIndicatorBuilder {};

class CreateModeIndicatorAssets final : public AssetsBase, public ICreateModeIndicatorAssets {
public:
    explicit CreateModeIndicatorAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        addArmatureToLoad("toolbar/CreateIcon");
    }
};

class CreateModeIndicatorBuilder final : public ModeIndicatorBuilder, public ICreateModeIndicatorBuilder {
public:
    static constexpr const char* ICON_ARMATURE_NAME = "select_create_icon";

    explicit CreateModeIndicatorBuilder(Ref<ICreateModeIndicatorAssets> assets)
        : ModeIndicatorBuilder(std::move(assets), ICON_ARMATURE_NAME)
    {}
};

} // namespace lunko
