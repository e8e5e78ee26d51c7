#pragma once

#include "library/modules/assets/AssetsSubset.h"
#include "library/modules/assets/NarratedAssets.h"

namespace lunko {

/// The assets of a screen that is shown many times, and holds its armatures only while it shows.
class IOnDemandAssets : public virtual IAssets {
public:
    /// Makes the subset anew and loads it; `assetsSubsetReadyEvent` follows.
    virtual void loadAssetsSubset() = 0;
    /// Does nothing without a subset.
    virtual void destroyAssetsSubset() = 0;
    /// None outside a showing.
    virtual const Ref<AssetsSubset>& assetsSubset() const = 0;
    virtual SingleEvent<>& assetsSubsetReadyEvent() = 0;
};

class OnDemandAssets : public NarratedAssets, public virtual IOnDemandAssets {
public:
    void loadAssetsSubset() override;
    void destroyAssetsSubset() override { destroyAndReset(_subset); }
    const Ref<AssetsSubset>& assetsSubset() const override { return _subset; }
    SingleEvent<>& assetsSubsetReadyEvent() override { return _subsetReadyEvent; }

protected:
    /// The subset holds the one pack, and is named like it: "CreateWatch" for "createmode/CreateWatch".
    OnDemandAssets(Ref<IToyManager> toyManager, std::string moduleDirectory, Ref<IDownloadedFiles> files,
                   std::string packName, Ref<ILocalizationService> localizationService = nullptr);

    void onDestroy() override;

private:
    std::string _packName;
    Ref<AssetsSubset> _subset;
    SingleEvent<> _subsetReadyEvent;
};

} // namespace lunko
