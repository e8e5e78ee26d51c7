/*
 * Ties the stories mode's interfaces to the LunkoTown classes that hold its configurations and its
 * art. The configurations go through bindShared, both asset classes through bind.
 */
#include "edition/storiesmode/LunkoTownStoriesModule.h"

#include "edition/storiesmode/StoriesModeConfigurationsProvider.h"
#include "edition/storiesmode/storiesInfo/StoriesInfoAssets.h"
#include "edition/storiesmode/story/StoryAssets.h"

namespace lunko {

void LunkoTownStoriesModule::configure(Injector& injector) const
{
    injector.bindShared<IStoriesModeConfigurationsProvider, StoriesModeConfigurationsProvider>();
    injector.bind<IStoriesInfoAssets, StoriesInfoAssets>();
    injector.bind<IStoryAssets, StoryAssets>();
}

} // namespace lunko
