#pragma once

#include "library/modules/storiesmode/IStoriesModeConfigurationsProvider.h"
#include "library/toy/IToyManager.h"

#include <vector>

namespace lunko {

class StoriesModeConfigurationsProvider final : public IStoriesModeConfigurationsProvider {
public:
    explicit StoriesModeConfigurationsProvider(const Ref<IToyManager>& toyManager);

    bool storyConfigurationExists(const FigureLocationPair& pair) const override;
    std::optional<std::string> getAvailableGameLocation(std::string_view figureAlias) const override;

private:
    std::vector<FigureLocationPair> _stories;
};

} // namespace lunko
