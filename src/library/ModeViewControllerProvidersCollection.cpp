/*
 * Turns the classes named in the settings into mode providers and finished indicators.
 */
#include "library/ModeViewControllerProvidersCollection.h"

namespace lunko {

std::vector<Ref<IModeViewControllerProvider>> ModeViewControllerProvidersCollection::modeProviders() const
{
    std::vector<Ref<IModeViewControllerProvider>> providers;
    // No mode is created yet; that waits for the provider's `create`. The position in this list is
    // the index that the toolbar's choice refers to.
    for (const auto modeClass : _settings->modeViewControllerTypes())
        providers.push_back(make<GenericModeViewControllerProvider>(_injector, modeClass));
    return providers;
}

std::vector<Ref<IModeIndicatorViewController>> ModeViewControllerProvidersCollection::modeIndicators() const
{
    std::vector<Ref<IModeIndicatorViewController>> indicators;
    // Unlike the modes, the indicators are built at once, and the builder is not kept.
    for (const auto builderClass : _settings->modeIndicatorsBuilders())
        indicators.push_back(builderClass(_injector)->buildModeIndicatorController());
    return indicators;
}

} // namespace lunko
