#include "library/settingsandservices/download/stories/StoryDownloadManager.h"

namespace lunko {

StoryDownloadManager::StoryDownloadManager(Ref<IFileListDownloader> fileListDownloader,
                                           Ref<IFileDownloader> fileDownloader, Ref<IFileManager> fileManager,
                                           Ref<IStoriesDirectories> directories, Ref<IStoryConfigurationParser> parser)
    : ItemDownloadManager(std::move(fileListDownloader), std::move(fileDownloader), std::move(fileManager),
                          LogManager::getLogger<IStoryDownloadManager>()),
      _directories(std::move(directories)), _parser(std::move(parser))
{}

ContentDirectory StoryDownloadManager::directoryOf(const std::string& name) const
{
    return {_directories->relativePathForStory(name), _directories->absoluteURLForStory(name)};
}

std::optional<std::vector<FileList>> StoryDownloadManager::readMetadata(const std::string& name,
                                                                        const FileHandle& file) const
{
    const StoryFileNames files = _parser->storyConfiguration(file);
    const IStoriesDirectories& places = *_directories;
    return std::vector<FileList>{
        {{places.relativePathForSoundEffects(name), places.absoluteURLForSoundEffects(name)},
         files.soundEffectsFileNames},
        {{places.relativePathForVideos(name), places.absoluteURLForVideos(name)}, files.videoFileNames},
        {{places.relativePathForVideoNarrations(name), places.absoluteURLForVideoNarrations(name)},
         files.videoNarrationFileNames},
        {{places.relativePathForTransitionNarrations(name), places.absoluteURLForTransitionNarrations(name)},
         files.transitionNarrationsFileNames},
    };
}

void StoryDownloadManager::deleteOldVersion(const ItemFiles& files)
{
    for (const FileList& list : files.lists)
        fileManager().deleteDirectory(list.directory.path);
}

} // namespace lunko
