#pragma once

#include "library/figurelocationselection/FigureLocationPair.h"

#include <optional>

namespace lunko {

/// Which figure starts its story where.
class IStoriesModeConfigurationsProvider : public virtual Object {
public:
    virtual bool storyConfigurationExists(const FigureLocationPair& pair) const = 0;
    /// None for a figure without a story.
    virtual std::optional<std::string> getAvailableGameLocation(std::string_view figureAlias) const = 0;
};

} // namespace lunko
