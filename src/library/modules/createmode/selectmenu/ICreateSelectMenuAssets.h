/*
 * Names the sounds of the select menu, and gives the general subset and its ready event names of
 * the menu's own that only forward to them.
 */
#pragma once

#include "library/modules/assets/OnDemandAssets.h"

namespace lunko {

class ICreateSelectMenuAssets : public virtual IOnDemandAssets {
public:
    virtual Ref<Sound> getSelectEnterSound() = 0;
    virtual Ref<Sound> getSelectExitSound() = 0;
    virtual Ref<Sound> getPressWatchButtonSound() = 0;
    virtual Ref<Sound> getPressRecordButtonSound() = 0;

    const Ref<AssetsSubset>& selectAssetsSubset() const { return assetsSubset(); }
    SingleEvent<>& selectAssetsSubsetReadyEvent() { return assetsSubsetReadyEvent(); }
};

} // namespace lunko
