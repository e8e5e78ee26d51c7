#pragma once

#include "library/modules/storiesmode/play/StoriesDirectories.h"
#include "library/settingsandservices/download/ItemDownloadManager.h"
#include "library/settingsandservices/download/stories/StoryConfigurationParser.h"

namespace lunko {

class IStoryDownloadManager : public virtual IItemDownloadManager {};

/// A story is four lists: effects and clips, which all languages share, and two kinds of narration in the current one.
class StoryDownloadManager final : public ItemDownloadManager, public IStoryDownloadManager {
public:
    StoryDownloadManager(Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader,
                         Ref<IFileManager> fileManager, Ref<IStoriesDirectories> directories,
                         Ref<IStoryConfigurationParser> parser);

private:
    ContentDirectory directoryOf(const std::string& name) const override;
    std::string metadataFileName() const override { return _directories->metadataFileName(); }
    std::optional<std::vector<FileList>> readMetadata(const std::string& name, const FileHandle& file) const override;
    /// Leaves the story's document, and the narrations of other languages.
    void deleteOldVersion(const ItemFiles& files) override;

    Ref<IStoriesDirectories> _directories;
    Ref<IStoryConfigurationParser> _parser;
};

} // namespace lunko
