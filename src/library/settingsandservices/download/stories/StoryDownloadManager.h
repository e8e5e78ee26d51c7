#pragma once

#include "library/modules/storiesmode/play/StoriesDirectories.h"
#include "library/settingsandservices/download/ItemDownloadManager.h"
#include "library/settingsandservices/download/stories/StoryConfigurationParser.h"

namespace lunko {

/// Downloads one story at a time: first its metadata file, the StoryMetadataFile that is its story document, later
/// its files.
class IStoryDownloadManager : public virtual Object {
public:
    virtual void downloadStoryMetaData(const StoryData& storyData,
                                       std::weak_ptr<IDownloadProgressTracker> progressTracker) = 0;
    /// With the story's files and its `storyData`.
    virtual SingleEvent<const StoryFileNames&>& storyMetaDataCompleteEvent() = 0;

    /// Fetches the files that are missing.
    virtual void downloadStory(const StoryFileNames& storyFileNames) = 0;
    /// Deletes the version that is on the device, then downloads.
    virtual void startDownloadActionsForNewStoryVersion(const StoryFileNames& storyFileNames) = 0;
    virtual SingleEvent<>& storyDownloadCompleteEvent() = 0;

    /// The metadata file or one of the files could not be had. Once for each request.
    virtual SingleEvent<>& storyDownloadFailedEvent() = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

/// A story is four lists: effects and clips, which all languages share, and two kinds of narration in the current one.
class StoryDownloadManager final : public ItemDownloadManager, public IStoryDownloadManager {
public:
    StoryDownloadManager(Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader,
                         Ref<IFileManager> fileManager, Ref<IStoriesDirectories> directories,
                         Ref<IStoryConfigurationParser> parser);

    void downloadStoryMetaData(const StoryData& storyData,
                               std::weak_ptr<IDownloadProgressTracker> progressTracker) override;
    SingleEvent<const StoryFileNames&>& storyMetaDataCompleteEvent() override { return _storyMetaDataCompleteEvent; }

    void downloadStory(const StoryFileNames& storyFileNames) override { download(listsOf(storyFileNames)); }
    /// Leaves the story's document, and the narrations of other languages.
    void startDownloadActionsForNewStoryVersion(const StoryFileNames& storyFileNames) override;
    SingleEvent<>& storyDownloadCompleteEvent() override { return downloadCompleteEvent(); }

    SingleEvent<>& storyDownloadFailedEvent() override { return downloadFailedEvent(); }
    void cancel() override { ItemDownloadManager::cancel(); }

private:
    /// In the order of download.
    std::vector<FileList> listsOf(const StoryFileNames& storyFileNames) const;

    Ref<IStoriesDirectories> _directories;
    Ref<IStoryConfigurationParser> _parser;
    SingleEvent<const StoryFileNames&> _storyMetaDataCompleteEvent;
};

} // namespace lunko
