#pragma once

#include "library/modules/gamesmode/GamesDirectories.h"
#include "library/settingsandservices/download/ContentList.h"

namespace lunko {

/// The games whose opening video the device has; one list for all languages. Every failure throws an Error.
class IGamesConfigurationParser : public virtual Object {
public:
    /// Creates an empty list when there is none.
    virtual std::vector<GameData> parse() = 0;
    /// Enters a game whose video has arrived.
    virtual void updateLocalGamesFile(const GameData& gameData) = 0;

    // The list's DoneFile says that no download of its games has been left unfinished.
    virtual void handleAllGamesDownloadComplete() = 0;
    virtual void deleteDoneFile() = 0;

    /// Takes a game off the list, and leaves the list incomplete, when the device has lost its file at `filePath`, so
    /// that the next start fetches that file again.
    virtual void forgetGameFile(const std::string& gameName, const std::string& filePath) = 0;
    /// Whether the server held the game when the device asked last.
    virtual bool isGameOnServer(const std::string& gameName) const = 0;
};

class GamesConfigurationParser final : public LocalContentList, public IGamesConfigurationParser {
public:
    GamesConfigurationParser(Ref<IFileManager> fileManager, Ref<IGamesDirectories> gamesDirectories)
        : LocalContentList(std::move(fileManager), ContentListFile::GAMES_KEY),
          _directories(std::move(gamesDirectories))
    {}

    std::vector<GameData> parse() override { return readItems<GameData>(); }
    void updateLocalGamesFile(const GameData& gameData) override { setItem(contentItemOf(gameData)); }

    void handleAllGamesDownloadComplete() override { createListDoneFile(); }
    void deleteDoneFile() override { deleteListDoneFile(); }

    void forgetGameFile(const std::string& gameName, const std::string& filePath) override
    {
        forgetFileOf(gameName, filePath);
    }
    bool isGameOnServer(const std::string& gameName) const override { return isListedOnServer(gameName); }

private:
    std::string path() const override { return _directories->relativePathForGamesMetadataFile(); }
    std::string emptyListText() const override { return _directories->gamesMetadataContent(); }
    std::string remotePath() const override
    {
        return _directories->relativePathRemoteGamesMetadata() + _directories->gamesMetadataFileName();
    }

    Ref<IGamesDirectories> _directories;
};

} // namespace lunko
