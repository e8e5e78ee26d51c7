/*
 * Builds the fixed table that pairs a figure and a location with the provider of their game, and
 * answers lookups by walking it from the top. The constructor resolves the aliases to toy objects
 * once, and later calls compare against those. A pair without a row gives null inside find(),
 * which getGameProvider() treats as an error.
 */
#include "edition/gamesmode/gamesProviders/GamesConfigurationsProvider.h"

#include "library/util/Ensure.h"

namespace lunko {

GamesConfigurationsProvider::GamesConfigurationsProvider(const Ref<GamesControllerProviders>& providers,
                                                         const Ref<IToyManager>& toyManager)
{
    const auto pair = [&](std::string_view figure, std::string_view location) {
        return FigureLocationPair(toyManager->figureWithAlias(figure), toyManager->locationWithAlias(location));
    };
    _games = {
        {pair("doctor", "townsquare"), providers->CatchMeProvider()},
        {pair("painter", "shop"), providers->ConnectTheDotsProvider()},
        {pair("fireman", "park"), providers->CloudsProvider()},
        {pair("chef", "school"), providers->RecipeRaceProvider()},
    };
}

Ref<IGameControllerProvider> GamesConfigurationsProvider::getGameProvider(const FigureLocationPair& pair) const
{
    Ref<IGameControllerProvider> provider = find(pair);
    // The message is put together on each call, found or not, so the pair needs both its figure
    // and its location even when the game exists.
    Ensure::isNotNull(provider,
                      substitute("Failed to find game for {0} {1}", pair.figure()->alias(), pair.location()->alias()));
    return provider;
}

std::optional<std::string> GamesConfigurationsProvider::getAvailableGameLocation(std::string_view figureAlias) const
{
    // The first row of the figure decides. No figure has two rows, so "painter" can only lead to
    // the location paired with it, the shop.
    for (const auto& [pair, provider] : _games) {
        if (pair.figure()->alias() == figureAlias)
            return pair.location()->alias();
    }
    return std::nullopt;
}

Ref<IGameControllerProvider> GamesConfigurationsProvider::find(const FigureLocationPair& pair) const
{
    for (const auto& [gamePair, provider] : _games) {
        if (gamePair.isEqualTo(pair))
            return provider;
    }
    return nullptr;
}

} // namespace lunko
