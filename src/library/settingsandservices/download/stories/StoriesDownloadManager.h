#pragma once

#include "library/settingsandservices/download/DownloadPhase.h"
#include "library/settingsandservices/download/stories/StoriesConfigurationsParser.h"
#include "library/settingsandservices/download/stories/StoryDownloadManager.h"

namespace lunko {

class IStoriesDownloadManager : public virtual IDownloadPhase {};

class StoriesDownloadManager final : public DownloadPhase, public IStoriesDownloadManager {
public:
    StoriesDownloadManager(const Ref<IStoriesConfigurationsParser>& stories, Ref<IStoryDownloadManager> storyManager)
        : DownloadPhase(stories, std::move(storyManager)), _stories(stories)
    {}

private:
    void requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                     Handler<const ContentItems&, const ContentItems&> onList) override
    {
        provider.storyDownloadCompleteEvent().set(std::move(onList));
        provider.getStoriesMetadata(progressTracker);
    }

    /// An invalid story is only logged: it must not keep the child from the others, and is refused when it is to play.
    void onDownloaded(const StoryData& story) override { _stories->storyValidation(story.name); }

    Ref<IStoriesConfigurationsParser> _stories;
};

} // namespace lunko
