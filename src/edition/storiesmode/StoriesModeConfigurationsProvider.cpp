/*
 * Answers which figure has a story at which location. The constructor turns the aliases in STORIES
 * into figures and locations once, and both queries then search that short list from the front.
 */
#include "edition/storiesmode/StoriesModeConfigurationsProvider.h"

#include <algorithm>

namespace lunko {

StoriesModeConfigurationsProvider::StoriesModeConfigurationsProvider(const Ref<IToyManager>& toyManager)
{
    for (const auto& [figure, location] : STORIES)
        _stories.emplace_back(toyManager->figureWithAlias(figure), toyManager->locationWithAlias(location));
}

bool StoriesModeConfigurationsProvider::storyConfigurationExists(const FigureLocationPair& pair) const
{
    return std::ranges::any_of(_stories, [&](const FigureLocationPair& story) { return story.isEqualTo(pair); });
}

std::optional<std::string>
StoriesModeConfigurationsProvider::getAvailableGameLocation(std::string_view figureAlias) const
{
    // By the table, "chef" gives "school". An alias without a story falls through to nullopt.
    for (const FigureLocationPair& story : _stories)
        if (story.figure()->alias() == figureAlias)
            return story.location()->alias();
    return std::nullopt;
}

} // namespace lunko
