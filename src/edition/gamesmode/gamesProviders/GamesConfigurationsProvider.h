/*
 * Declares the lookup from a figure and location to their game. The pair lookups share find(), so
 * the existence check and getGameProvider() agree on which games there are.
 */
#pragma once

#include "edition/gamesmode/gamesProviders/GamesControllerProviders.h"
#include "library/modules/gamesmode/gameproviders/IGamesConfigurationsProvider.h"
#include "library/toy/IToyManager.h"

#include <vector>

namespace lunko {

/// LunkoTown's games table: one game for each figure.
class GamesConfigurationsProvider final : public IGamesConfigurationsProvider {
public:
    GamesConfigurationsProvider(const Ref<GamesControllerProviders>& providers, const Ref<IToyManager>& toyManager);

    Ref<IGameControllerProvider> getGameProvider(const FigureLocationPair& pair) const override;
    std::optional<std::string> getAvailableGameLocation(std::string_view figureAlias) const override;
    bool gameConfigurationExists(const FigureLocationPair& pair) const override { return find(pair) != nullptr; }

private:
    Ref<IGameControllerProvider> find(const FigureLocationPair& pair) const;

    // Filled by the constructor and then left alone. Each row keeps its one provider, so repeated
    // lookups of a pair return the same provider object.
    std::vector<GameConfiguration> _games;
};

} // namespace lunko
