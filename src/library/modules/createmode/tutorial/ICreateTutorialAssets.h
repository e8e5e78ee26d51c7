/*
 * Names the sounds of the recording tutorial for an implementer to supply. The on-demand subset
 * and its ready event live in the base; the two accessors only forward them under tutorial names.
 */
#pragma once

#include "library/modules/assets/OnDemandAssets.h"

namespace lunko {

class ICreateTutorialAssets : public virtual IOnDemandAssets {
public:
    virtual Ref<Sound> getTutorialNarrationSound() = 0;
    virtual Ref<Sound> getPlaceTutorialMainFigureSound() = 0;
    virtual Ref<Sound> getPlaceTutorialSecondFigureSound() = 0;
    virtual Ref<Sound> getTutorialMainFigureReadySound() = 0;
    virtual Ref<Sound> getTutorialMainFigureSpotSound() = 0;
    virtual Ref<Sound> getGreatSound() = 0;
    virtual Ref<Sound> getFantasticSound() = 0;

    const Ref<AssetsSubset>& tutorialAssetsSubset() const { return assetsSubset(); }
    SingleEvent<>& tutorialAssetsSubsetReadyEvent() { return assetsSubsetReadyEvent(); }
};

} // namespace lunko
