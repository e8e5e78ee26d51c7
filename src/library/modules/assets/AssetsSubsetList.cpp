/*
 * Keeps subsets in a list that is searched by name, and remembers the one requested last. A load
 * request either reports at once or sets a ready handler and begins the load; the handler then
 * reports whichever subset is the last requested, if that is loaded. Destroying a subset and
 * removing it from the list are independent steps.
 */
#include "library/modules/assets/AssetsSubsetList.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/CollectionHelper.h"
#include "library/util/Ensure.h"

#include <algorithm>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<AssetsSubsetList>();

} // namespace

void AssetsSubsetList::addAssetsSubset(Ref<AssetsSubset> subset)
{
    Ensure::isTrue(!getAssetsSubset(subset->subsetName()), "AssetsSubset name hast to be unique withing the list");
    _subsets.push_back(std::move(subset));
}

void AssetsSubsetList::loadAssetsSubset(std::string_view name)
{
    LOGGER.debug("Loading assets subset: {0}", name);
    const Ref<AssetsSubset> subset = getAssetsSubset(name);
    Ensure::isNotNull(subset, substitute("Assets subset not found {0}", name));
    // Set before anything is reported or loaded, because onSubsetReady takes the subset from here
    // and not from the one that became ready.
    _lastLoadedAssetsSubset = subset;

    if (subset->isLoaded()) {
        LOGGER.debug("Assets already loaded");
        _assetsSubsetLoadedEvent.invoke(subset->subsetName());
    } else {
        // The handler must be in place first, since a subset without packs becomes ready inside
        // beginLoad.
        subset->assetsReadyEvent().set({this, &AssetsSubsetList::onSubsetReady});
        subset->beginLoad();
    }
}

void AssetsSubsetList::onSubsetReady()
{
    // A request that was overtaken has nothing to report: the later one will.
    const Ref<AssetsSubset> subset = _lastLoadedAssetsSubset;
    // If A becomes ready while B, requested later, is still loading, this returns and B's own
    // readiness reports it. There is no subset at all once the last one has been destroyed and
    // reset.
    if (!subset || !subset->isLoaded())
        return;
    LOGGER.debug("Finished loading assets for: {0}", subset->subsetName());
    _assetsSubsetLoadedEvent.invoke(subset->subsetName());
}

Ref<AssetsSubset> AssetsSubsetList::getAssetsSubset(std::string_view name) const
{
    // Compares through the subsetName getter. Names are unique in the list, so the first match is
    // the only one.
    const auto found = std::ranges::find(_subsets, name, &AssetsSubset::subsetName);
    return found == _subsets.end() ? nullptr : *found;
}

void AssetsSubsetList::destroyAssetsSubset(std::string_view name)
{
    // A name that is not listed is passed over, whereas loading it throws.
    if (const Ref<AssetsSubset> subset = getAssetsSubset(name)) {
        LOGGER.debug("Destroying assets subset: {0}", name);
        subset->destroy();
    }
}

void AssetsSubsetList::removeAssetsSubset(std::string_view name)
{
    // The reference to the last requested subset is left alone, so a removed subset can stay alive
    // there and still be reported when it is ready.
    CollectionHelper::removeItem(_subsets, getAssetsSubset(name));
}

void AssetsSubsetList::onDestroy()
{
    LOGGER.debug("Destroying all assets in the list");
    // Reaches only what is still listed; a subset that was removed has to be destroyed by someone
    // else.
    for (const Ref<AssetsSubset>& subset : _subsets)
        subset->destroy();
}

} // namespace lunko
