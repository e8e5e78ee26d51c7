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

/// Downloads one game at a time: first its metadata file, later its opening video.
class IGameDownloadManager : public virtual Object {
public:
    /// Deletes the game that is on the device, then downloads.
    virtual void startDownloadActionsForNewGameVersion(const std::string& gameName, const std::string& fileName) = 0;
    /// The metadata file or the video could not be had. Once for each request.
    virtual SingleEvent<>& gameDownloadFailedEvent() = 0;
    virtual SingleEvent<>& gameDownloadCompleteEvent() = 0;
    /// With the file name of the game's video, empty when the video has no plain name, and the number of its files.
    virtual SingleEvent<const std::string&, int>& gameMetaDataCompleteEvent() = 0;
    virtual void downloadGameMetaData(const std::string& gameName,
                                      std::weak_ptr<IDownloadProgressTracker> progressTracker) = 0;
    /// Fetches the video unless it is there.
    virtual void downloadGame(const std::string& gameName, const std::string& fileName) = 0;
    /// Stops the video if it is still arriving after a failure.
    virtual void cancel() = 0;
};

/// A game is a list of one file, its opening video.
class GameDownloadManager final : public ItemDownloadManager, public IGameDownloadManager {
public:
    GameDownloadManager(Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader,
                        Ref<IFileManager> fileManager, Ref<IGamesDirectories> gamesDirectories,
                        Ref<IGameConfigurationParser> gameParser);

    void startDownloadActionsForNewGameVersion(const std::string& gameName, const std::string& fileName) override;
    SingleEvent<>& gameDownloadFailedEvent() override { return downloadFailedEvent(); }
    SingleEvent<>& gameDownloadCompleteEvent() override { return downloadCompleteEvent(); }
    SingleEvent<const std::string&, int>& gameMetaDataCompleteEvent() override { return _gameMetaDataCompleteEvent; }
    void downloadGameMetaData(const std::string& gameName,
                              std::weak_ptr<IDownloadProgressTracker> progressTracker) override;
    void downloadGame(const std::string& gameName, const std::string& fileName) override
    {
        download(listsOf(gameName, fileName));
    }
    void cancel() override { ItemDownloadManager::cancel(); }

private:
    ContentDirectory directoryOf(const std::string& gameName) const;
    std::vector<FileList> listsOf(const std::string& gameName, const std::string& fileName) const
    {
        return {{directoryOf(gameName), {fileName}}};
    }
    std::string_view completeMessage() const override { return "Download video complete."; }

    Ref<IGamesDirectories> _directories;
    Ref<IGameConfigurationParser> _parser;
    SingleEvent<const std::string&, int> _gameMetaDataCompleteEvent;
};

} // namespace lunko
