#pragma once

#include "library/figurelocationselection/FigureLocationPair.h"
#include "library/modules/gamesmode/gameproviders/GameControllerProvider.h"

#include <optional>

namespace lunko {

/// A row of the games table.
struct GameConfiguration {
    FigureLocationPair figureLocationPair;
    Ref<IGameControllerProvider> gameProvider;
};

/// Which figure on which location starts which game.
class IGamesConfigurationsProvider : public virtual Object {
public:
    /// Throws for a pair without a game.
    virtual Ref<IGameControllerProvider> getGameProvider(const FigureLocationPair& pair) const = 0;
    /// The alias of the location of the figure's game, if it has one.
    virtual std::optional<std::string> getAvailableGameLocation(std::string_view figureAlias) const = 0;
    virtual bool gameConfigurationExists(const FigureLocationPair& pair) const = 0;
};

} // namespace lunko
