#pragma once

#include "library/settingsandservices/download/DownloadPhase.h"
#include "library/settingsandservices/download/stories/StoriesConfigurationsParser.h"
#include "library/settingsandservices/download/stories/StoryDownloadManager.h"

namespace lunko {

/// The stories phase: the stories list of the current language, the metadata file of every story that it brings, then
/// their files. The sequencer runs it first.
class IStoriesDownloadManager : public virtual Object {
public:
    virtual void startStoriesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                                     IDownloadProvider& metadataProvider) = 0;
    virtual SingleEvent<int>& storiesParsingCompleteEvent() = 0;

    virtual void startStoriesDownload() = 0;
    virtual SingleEvent<>& storiesDownloadCompleteEvent() = 0;
    virtual SingleEvent<>& storiesDownloadFailedEvent() = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

class StoriesDownloadManager final : public DownloadPhase, public IStoriesDownloadManager {
public:
    StoriesDownloadManager(const Ref<IStoriesConfigurationsParser>& stories, Ref<IStoryDownloadManager> storyManager)
        : DownloadPhase(stories, std::move(storyManager)), _stories(stories)
    {}

    void startStoriesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                             IDownloadProvider& metadataProvider) override
    {
        startParsing(progressTracker, metadataProvider);
    }
    SingleEvent<int>& storiesParsingCompleteEvent() override { return parsingCompleteEvent(); }

    void startStoriesDownload() override { startDownload(); }
    SingleEvent<>& storiesDownloadCompleteEvent() override { return downloadCompleteEvent(); }
    SingleEvent<>& storiesDownloadFailedEvent() override { return downloadFailedEvent(); }
    void cancel() override { cancelDownloads(); }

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
