#include "library/settingsandservices/download/stories/StoryDownloadManager.h"

namespace lunko {

StoryDownloadManager::StoryDownloadManager(Ref<IFileListDownloader> fileListDownloader,
                                           Ref<IFileDownloader> fileDownloader, Ref<IFileManager> fileManager,
                                           Ref<IStoriesDirectories> directories, Ref<IStoryConfigurationParser> parser)
    : ItemDownloadManager(std::move(fileListDownloader), std::move(fileDownloader), std::move(fileManager),
                          LogManager::getLogger<IStoryDownloadManager>()),
      _directories(std::move(directories)), _parser(std::move(parser))
{}

void StoryDownloadManager::downloadStoryMetaData(const StoryData& storyData,
                                                 std::weak_ptr<IDownloadProgressTracker> progressTracker)
{
    const ContentDirectory directory{_directories->relativePathForStory(storyData.storyName),
                                     _directories->absoluteURLForStory(storyData.storyName)};
    downloadMetaData(directory, _directories->metadataFileName(), std::move(progressTracker),
                     [this, storyData](const FileHandle& file) {
                         StoryFileNames storyFileNames;
                         if (!passes([&] { storyFileNames = _parser->storyConfiguration(file); }))
                             return;
                         storyFileNames.storyData = storyData;
                         _storyMetaDataCompleteEvent.invoke(storyFileNames);
                     });
}

void StoryDownloadManager::startDownloadActionsForNewStoryVersion(const StoryFileNames& storyFileNames)
{
    const std::vector<FileList> lists = listsOf(storyFileNames);
    downloadNewVersion(
        storyFileNames.storyData.storyName,
        [&] {
            for (const FileList& list : lists)
                fileManager().deleteDirectory(list.directory.path);
        },
        lists);
}

std::vector<FileList> StoryDownloadManager::listsOf(const StoryFileNames& storyFileNames) const
{
    const std::string& name = storyFileNames.storyData.storyName;
    const IStoriesDirectories& places = *_directories;
    return {
        {{places.relativePathForSoundEffects(name), places.absoluteURLForSoundEffects(name)},
         storyFileNames.soundEffectsFileNames},
        {{places.relativePathForVideos(name), places.absoluteURLForVideos(name)}, storyFileNames.videoFileNames},
        {{places.relativePathForVideoNarrations(name), places.absoluteURLForVideoNarrations(name)},
         storyFileNames.videoNarrationFileNames},
        {{places.relativePathForTransitionNarrations(name), places.absoluteURLForTransitionNarrations(name)},
         storyFileNames.transitionNarrationsFileNames},
    };
}

} // namespace lunko
