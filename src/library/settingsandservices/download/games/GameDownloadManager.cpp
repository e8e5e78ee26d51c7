#include "library/settingsandservices/download/games/GameDownloadManager.h"

#include "library/util/JsonFile.h"
#include "library/util/PlainName.h"

#include <nlohmann/json.hpp>

namespace lunko {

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

ContentDirectory GameDownloadManager::directoryOf(const std::string& name) const
{
    return {_directories->relativePathForGame(name), _directories->absoluteURLForGame(name)};
}

std::optional<std::vector<FileList>> GameDownloadManager::readMetadata(const std::string& name,
                                                                       const FileHandle& file) const
{
    const std::string video = _parser->gameConfiguration(file);
    if (!isPlainName(video))
        return std::nullopt;
    return std::vector<FileList>{{directoryOf(name), {_directories->videoFileNameWithMP4Extension(video)}}};
}

} // namespace lunko
