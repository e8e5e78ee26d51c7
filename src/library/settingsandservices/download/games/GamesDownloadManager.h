/*
 * Fits the generic DownloadPhase to games: the base runs the walk from game to game, and the
 * overrides here say where the list comes from, how one game is fetched and where a finished one
 * is recorded. The constructor ties the events of the single-game manager back to the base, so
 * each result returns to the phase that asked for it. Parsing has to come first, because starting
 * the download takes no provider or tracker and relies on what parsing left in the fields.
 */
#pragma once

#include "library/settingsandservices/download/DownloadPhase.h"
#include "library/settingsandservices/download/games/GameDownloadManager.h"
#include "library/settingsandservices/download/games/GamesConfigurationParser.h"

namespace lunko {

/// The games phase: the games list, each game's metadata file, then each game's opening video.
class IGamesDownloadManager : public virtual Object {
public:
    virtual void startGamesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                                   IDownloadProvider& metadataProvider) = 0;
    virtual SingleEvent<int>& gamesParsingCompleteEvent() = 0;

    virtual void startGamesDownload() = 0;
    virtual SingleEvent<>& gamesDownloadCompleteEvent() = 0;
    virtual SingleEvent<>& gamesDownloadFailedEvent() = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

/// Keeps, for each game, the file name of its video. A game whose video has no plain name is passed over.
class GamesDownloadManager final : public DownloadPhase<GamesDownloadManager, GameData, std::string>,
                                   public IGamesDownloadManager {
public:
    // The single-game manager comes by const reference because it is needed twice, by the base and
    // by the member, while the parser has one owner here and is moved.
    GamesDownloadManager(Ref<IGamesConfigurationParser> gamesConfigurationsParser,
                         const Ref<IGameDownloadManager>& gameDownloadManager)
        : DownloadPhase(gameDownloadManager), _gamesConfigurationsParser(std::move(gamesConfigurationsParser)),
          _gameDownloadManager(gameDownloadManager)
    {
        using Self = GamesDownloadManager;
        _gameDownloadManager->gameDownloadCompleteEvent().set({this, &Self::onItemDownloaded});
        _gameDownloadManager->gameDownloadFailedEvent().set({this, &Self::onItemFailed});
        // An empty or otherwise not plain name becomes nullopt, which tells the phase to pass the
        // game over; a plain one is kept for downloadItem. The file count goes on unchanged in
        // both cases.
        _gameDownloadManager->gameMetaDataCompleteEvent().set(
            {this, [this](const std::string& fileName, int fileCount) {
                 onItemParsed(isPlainName(fileName) ? std::optional(fileName) : std::nullopt, fileCount);
             }});
    }

    void startGamesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                           IDownloadProvider& metadataProvider) override
    {
        startParsing(progressTracker, metadataProvider);
    }
    SingleEvent<int>& gamesParsingCompleteEvent() override { return parsingCompleteEvent(); }

    void startGamesDownload() override { startDownload(); }
    SingleEvent<>& gamesDownloadCompleteEvent() override { return downloadCompleteEvent(); }
    SingleEvent<>& gamesDownloadFailedEvent() override { return downloadFailedEvent(); }
    void cancel() override { _gameDownloadManager->cancel(); }

private:
    void requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                     Handler<const std::vector<GameData>&, const std::vector<GameData>&> onList) override
    {
        // The handler is set before the request goes out, so that an answer given during the call
        // itself still finds it.
        provider.gamesDownloadCompleteEvent().set(std::move(onList));
        provider.getGamesMetadata(progressTracker);
    }

    void downloadItemMetaData(const GameData& gameData) override
    {
        _gameDownloadManager->downloadGameMetaData(gameData.gameName, _progressTracker);
    }

    void downloadItem(const GameData& gameData, const std::string& fileName, bool isNewVersion) override
    {
        // A new version deletes the game on the device first, so that the old video is not taken
        // for the new one. Otherwise a video that is already there is kept and not fetched again.
        if (isNewVersion)
            _gameDownloadManager->startDownloadActionsForNewGameVersion(gameData.gameName, fileName);
        else
            _gameDownloadManager->downloadGame(gameData.gameName, fileName);
    }

    void deleteDoneFile() override { _gamesConfigurationsParser->deleteDoneFile(); }
    void recordDownloaded(const GameData& gameData) override
    {
        _gamesConfigurationsParser->updateLocalGamesFile(gameData);
    }
    void handleAllDownloaded() override { _gamesConfigurationsParser->handleAllGamesDownloadComplete(); }

    // The base reaches phaseFields() and the fields it names, which are private.
    friend DownloadPhase;
    // Hands the base pointers to members, so the state lives in this class while the base works on
    // it. Designated initialisers have to keep the order in which DownloadPhaseFields declares its
    // members.
    static constexpr DownloadPhaseFields<GamesDownloadManager, GameData, std::string> phaseFields()
    {
        using Self = GamesDownloadManager;
        return {.localList = &Self::_localGamesList,
                .remoteList = &Self::_remoteGamesList,
                .filesNames = &Self::_gamesFilesNames,
                .remoteListIndex = &Self::_remoteGamesListIndex,
                .currentItem = &Self::_currentGameMetaDataToDownload,
                .progressTracker = &Self::_progressTracker,
                .filesToDownload = &Self::_filesToDownload};
    }

    Ref<IGamesConfigurationParser> _gamesConfigurationsParser;
    Ref<IGameDownloadManager> _gameDownloadManager;

    std::vector<GameData> _localGamesList;
    std::vector<GameData> _remoteGamesList;
    /// The file name of each game's video.
    std::vector<std::string> _gamesFilesNames;
    // No position in the list, so it cannot be confused with the first game, at 0.
    int _remoteGamesListIndex = -1;
    GameData _currentGameMetaDataToDownload;
    // Weak, so the phase does not keep the tracker alive; it may have expired by the time it is
    // used.
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;
    int _filesToDownload = 0;
};

} // namespace lunko
