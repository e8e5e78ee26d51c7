#pragma once

#include "library/modules/storiesmode/IStoriesModeConfigurationsProvider.h"
#include "library/toy/IToyManager.h"

#include <vector>

namespace lunko {

class StoriesModeConfigurationsProvider final : public IStoriesModeConfigurationsProvider {
public:
    struct Story {
        const char* figure;
        const char* location;
    };
    /// LunkoTown's stories, one for each figure, by the location where it is told. A figure put anywhere else is sent
    /// to that location.
    static constexpr Story STORIES[] = {
        {"painter", "shop"}, {"fireman", "park"}, {"doctor", "townsquare"}, {"chef", "school"}};

    explicit StoriesModeConfigurationsProvider(const Ref<IToyManager>& toyManager);

    bool storyConfigurationExists(const FigureLocationPair& pair) const override;
    std::optional<std::string> getAvailableGameLocation(std::string_view figureAlias) const override;

private:
    std::vector<FigureLocationPair> _stories;
};

} // namespace lunko
