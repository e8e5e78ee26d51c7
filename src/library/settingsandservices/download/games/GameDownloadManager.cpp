/*
 * Fetches a game in the two steps of its base class: the metadata file, from which the parser
 * takes the name of a video, and later the files. The completion event of the first step carries
 * the file name made from that video name. The second step is given a file name again, and deletes
 * the game's directory before it downloads.
 */
#include "library/settingsandservices/download/games/GameDownloadManager.h"

#include "library/util/JsonFile.h"
#include "library/util/PlainName.h"

#include <nlohmann/json.hpp>

namespace lunko {

// Whatever this throws ends the metadata step, as the caller runs it in `passes`.
std::string GameConfigurationParser::gameConfiguration(const FileHandle& file) const
{
    const auto logger = LogManager::getLogger<GameConfigurationParser>();
    logger.debug("Loading metadata for game.");
    const nlohmann::json game = readJsonFile(file);
    logger.debug("Building static story from dynamic tree");
    return requiredText(game, "video");
}

GameDownloadManager::GameDownloadManager(Ref<IFileListDownloader> fileListDownloader,
                                         Ref<IFileDownloader> fileDownloader, Ref<IFileManager> fileManager,
                                         Ref<IGamesDirectories> gamesDirectories,
                                         Ref<IGameConfigurationParser> gameParser)
    : ItemDownloadManager(std::move(fileListDownloader), std::move(fileDownloader), std::move(fileManager),
                          LogManager::getLogger<GameDownloadManager>()),
      _directories(std::move(gamesDirectories)), _parser(std::move(gameParser))
{}

ContentDirectory GameDownloadManager::directoryOf(const std::string& gameName) const
{
    return {_directories->relativePathForGame(gameName), _directories->absoluteURLForGame(gameName)};
}

void GameDownloadManager::downloadGameMetaData(const std::string& gameName,
                                               std::weak_ptr<IDownloadProgressTracker> progressTracker)
{
    downloadMetaData(directoryOf(gameName), _directories->gameMetadataFileName(), std::move(progressTracker),
                     [this](const FileHandle& file) {
                         std::string video;
                         // `passes` has raised the failure event already.
                         if (!passes([&] { video = _parser->gameConfiguration(file); }))
                             return;
                         // The name comes from a fetched document, so one that is not plain is
                         // replaced by an empty file name; the step still completes.
                         const std::string fileName =
                             isPlainName(video) ? _directories->videoFileNameWithMP4Extension(video) : "";
                         _gameMetaDataCompleteEvent.invoke(fileName, 1);
                     });
}

void GameDownloadManager::startDownloadActionsForNewGameVersion(const std::string& gameName,
                                                                const std::string& fileName)
{
    // The DoneFiles lie in the directory too, so the listed files are all fetched again. `listsOf`
    // runs before the deletion, as it is an argument of the call.
    downloadNewVersion(
        gameName, [&] { fileManager().deleteDirectory(directoryOf(gameName).path); }, listsOf(gameName, fileName));
}

} // namespace lunko
