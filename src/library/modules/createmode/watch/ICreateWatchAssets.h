/*
 * Names the television's sounds for an implementer to supply, and forwards the base's on-demand
 * subset and its ready event under names for the watch screen.
 */
#pragma once

#include "library/modules/assets/OnDemandAssets.h"

namespace lunko {

class ICreateWatchAssets : public virtual IOnDemandAssets {
public:
    virtual Ref<Sound> getWatchEnterSound() = 0;
    virtual Ref<Sound> getWatchExitSound() = 0;
    virtual Ref<Sound> getWatchOpenScreenSound() = 0;
    virtual Ref<Sound> getWatchCloseScreenSound() = 0;

    const Ref<AssetsSubset>& watchAssetsSubset() const { return assetsSubset(); }
    SingleEvent<>& watchAssetsSubsetReadyEvent() { return assetsSubsetReadyEvent(); }
};

} // namespace lunko
