#pragma once

#include "library/modules/assets/AssetsSubset.h"

namespace lunko {

/// Owns subsets with unique names, and loads them one at a time. A destroyed subset stays listed, and loads no more.
class AssetsSubsetList final : public virtual Object {
public:
    /// Throws when the name is taken.
    void addAssetsSubset(Ref<AssetsSubset> subset);
    /// `assetsSubsetLoadedEvent` follows, at once if it is loaded. Throws for a name that is not listed.
    void loadAssetsSubset(std::string_view name);
    /// Carries the subset's name.
    SingleEvent<const std::string&>& assetsSubsetLoadedEvent() { return _assetsSubsetLoadedEvent; }

    /// None for a name that is not listed.
    Ref<AssetsSubset> getAssetsSubset(std::string_view name) const;
    /// The one that was requested last, or none.
    const Ref<AssetsSubset>& lastLoadedAssetsSubset() const { return _lastLoadedAssetsSubset; }

    void destroyLastLoadedAssetsSubset() { destroyAndReset(_lastLoadedAssetsSubset); }
    void destroyAssetsSubset(std::string_view name);
    /// Without destroying it.
    void removeAssetsSubset(std::string_view name);

private:
    void onDestroy() override;
    void onSubsetReady();

    std::vector<Ref<AssetsSubset>> _subsets;
    Ref<AssetsSubset> _lastLoadedAssetsSubset;
    SingleEvent<const std::string&> _assetsSubsetLoadedEvent;
};

} // namespace lunko
