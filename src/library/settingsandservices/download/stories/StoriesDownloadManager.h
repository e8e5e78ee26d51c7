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

class StoriesDownloadManager final : public DownloadPhase<StoriesDownloadManager, StoryData, StoryFileNames>,
                                     public IStoriesDownloadManager {
public:
    StoriesDownloadManager(Ref<IStoriesConfigurationsParser> storiesConfigurationsParser,
                           const Ref<IStoryDownloadManager>& storyDownloadManager)
        : DownloadPhase(storyDownloadManager), _storiesConfigurationsParser(std::move(storiesConfigurationsParser)),
          _storyDownloadManager(storyDownloadManager)
    {
        using Self = StoriesDownloadManager;
        _storyDownloadManager->storyMetaDataCompleteEvent().set({this, [this](const StoryFileNames& storyFileNames) {
                                                                     onItemParsed(storyFileNames,
                                                                                  storyFileNames.fileCount());
                                                                 }});
        _storyDownloadManager->storyDownloadCompleteEvent().set({this, &Self::onItemDownloaded});
        _storyDownloadManager->storyDownloadFailedEvent().set({this, &Self::onItemFailed});
    }

    void startStoriesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                             IDownloadProvider& metadataProvider) override
    {
        startParsing(progressTracker, metadataProvider);
    }
    SingleEvent<int>& storiesParsingCompleteEvent() override { return parsingCompleteEvent(); }

    void startStoriesDownload() override { startDownload(); }
    SingleEvent<>& storiesDownloadCompleteEvent() override { return downloadCompleteEvent(); }
    SingleEvent<>& storiesDownloadFailedEvent() override { return downloadFailedEvent(); }
    void cancel() override { _storyDownloadManager->cancel(); }

private:
    void requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                     Handler<const std::vector<StoryData>&, const std::vector<StoryData>&> onList) override
    {
        provider.storyDownloadCompleteEvent().set(std::move(onList));
        provider.getStoriesMetadata(progressTracker);
    }

    void downloadItemMetaData(const StoryData& storyData) override
    {
        _storyDownloadManager->downloadStoryMetaData(storyData, _progressTracker);
    }

    void downloadItem(const StoryData&, const StoryFileNames& storyFileNames, bool isNewVersion) override
    {
        if (isNewVersion)
            _storyDownloadManager->startDownloadActionsForNewStoryVersion(storyFileNames);
        else
            _storyDownloadManager->downloadStory(storyFileNames);
    }

    void deleteDoneFile() override { _storiesConfigurationsParser->deleteDoneFile(); }
    /// An invalid story is only logged: it must not keep the child from the others, and is refused when it is to play.
    void recordDownloaded(const StoryData& storyData) override
    {
        _storiesConfigurationsParser->updateLocalStoriesFile(storyData);
        _storiesConfigurationsParser->storyValidation(storyData.storyName);
    }
    void handleAllDownloaded() override { _storiesConfigurationsParser->handleAllStoriesDownloaded(); }

    friend DownloadPhase;
    static constexpr DownloadPhaseFields<StoriesDownloadManager, StoryData, StoryFileNames> phaseFields()
    {
        using Self = StoriesDownloadManager;
        return {.localList = &Self::_localStoriesList,
                .remoteList = &Self::_remoteStoriesList,
                .filesNames = &Self::_storiesFilesNames,
                .remoteListIndex = &Self::_remoteStoriesListIndex,
                .currentItem = &Self::_currentStory,
                .progressTracker = &Self::_progressTracker,
                .filesToDownload = &Self::_filesToDownload};
    }

    Ref<IStoriesConfigurationsParser> _storiesConfigurationsParser;
    Ref<IStoryDownloadManager> _storyDownloadManager;

    std::vector<StoryData> _localStoriesList;
    std::vector<StoryData> _remoteStoriesList;
    std::vector<StoryFileNames> _storiesFilesNames;
    int _remoteStoriesListIndex = -1;
    StoryData _currentStory;
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;
    int _filesToDownload = 0;
};

} // namespace lunko
