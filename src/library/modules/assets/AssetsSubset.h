#pragma once

#include "library/modules/assets/AssetsBase.h"

namespace lunko {

/// A named set of packs that is loaded on request, such as those of one level.
class AssetsSubset final : public AssetsBase {
public:
    AssetsSubset(Ref<IToyManager> toyManager, const std::vector<std::string>& packNames, std::string subsetName)
        : AssetsBase(std::move(toyManager)), _subsetName(std::move(subsetName))
    {
        for (const std::string& packName : packNames)
            addArmatureToLoad(packName);
    }

    /// Stays true when the subset is destroyed.
    bool isLoaded() const { return _isLoaded; }
    const std::string& subsetName() const { return _subsetName; }

private:
    void onAssetsReady() override
    {
        _isLoaded = true;
        AssetsBase::onAssetsReady();
    }

    std::string _subsetName;
    bool _isLoaded = false;
};

} // namespace lunko
