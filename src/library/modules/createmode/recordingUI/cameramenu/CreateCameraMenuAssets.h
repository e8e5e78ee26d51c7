/*
 * Loads the assets subset of the camera menu and names its two sounds; the interface also gives
 * the general subset calls names of the menu's own, which only forward.
 */
#pragma once

#include "library/modules/assets/OnDemandAssets.h"

namespace lunko {

class ICreateCameraMenuAssets : public virtual IOnDemandAssets {
public:
    virtual Ref<Sound> getRecordEnterSound() = 0;
    virtual Ref<Sound> getRecordExitSound() = 0;

    const Ref<AssetsSubset>& cameraAssetsSubset() const { return assetsSubset(); }
    SingleEvent<>& cameraAssetsSubsetReadyEvent() { return assetsSubsetReadyEvent(); }
};

class CreateCameraMenuAssets final : public OnDemandAssets, public ICreateCameraMenuAssets {
public:
    // The directories are only asked for their create mode path and are not kept, while the toy
    // manager is moved on to the base.
    CreateCameraMenuAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories)
        : OnDemandAssets(std::move(toyManager), directories->createModeRelativePath(), nullptr,
                         "createmode/CreateRecord")
    {}

    Ref<Sound> getRecordEnterSound() override { return getSound("createmode/record_enter"); }
    Ref<Sound> getRecordExitSound() override { return getSound("createmode/record_exit"); }
};

} // namespace lunko
