#pragma once

#include "library/modules/gamesmode/GamesDirectories.h"
#include "library/settingsandservices/download/ItemDownloadManager.h"

namespace lunko {

class IGameConfigurationParser : public virtual Object {
public:
    /// The name of the game's opening video, without its extension. Throws an Error for a file that names none.
    virtual std::string gameConfiguration(const FileHandle& file) const = 0;
};

class GameConfigurationParser final : public IGameConfigurationParser {
public:
    std::string gameConfiguration(const FileHandle& file) const override;
};

class IGameDownloadManager : public virtual IItemDownloadManager {};

/// A game is a list of one file, its opening video. One whose video has no plain name is passed over.
class GameDownloadManager final : public ItemDownloadManager, public IGameDownloadManager {
public:
    GameDownloadManager(Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader,
                        Ref<IFileManager> fileManager, Ref<IGamesDirectories> gamesDirectories,
                        Ref<IGameConfigurationParser> gameParser);

private:
    ContentDirectory directoryOf(const std::string& name) const override;
    std::string metadataFileName() const override { return _directories->gameMetadataFileName(); }
    std::optional<std::vector<FileList>> readMetadata(const std::string& name, const FileHandle& file) const override;
    std::string_view completeMessage() const override { return "Download video complete."; }

    Ref<IGamesDirectories> _directories;
    Ref<IGameConfigurationParser> _parser;
};

} // namespace lunko
