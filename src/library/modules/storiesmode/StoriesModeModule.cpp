/*
 * Tells the injector which class stands behind each Story Teller interface. The switcher's
 * controller gets its view and its two screen controllers through these bindings; its sound mixer,
 * session service, board guide and board set have to be bound elsewhere.
 */
#include "library/modules/storiesmode/StoriesModeModule.h"

#include "library/modules/storiesmode/StoriesModeSwitcherViewController.h"

namespace lunko {

void StoriesModeModule::configure(Injector& injector) const
{
    injector.bind<IStoryParser, StoryParser>();
    injector.bind<IStoryPlayer, StoryPlayer>();
    injector.bind<IStoryPlayerProvider, StoryPlayerProvider>();
    injector.bind<IStoryView, StoryView>();
    injector.bind<IStoryViewController, StoryViewController>();
    injector.bind<IStoriesInfoView, StoriesInfoView>();
    injector.bind<IStoriesInfoViewController, StoriesInfoViewController>();
    injector.bind<IStoriesModeSwitcherView, StoriesModeSwitcherView>();
}

} // namespace lunko
