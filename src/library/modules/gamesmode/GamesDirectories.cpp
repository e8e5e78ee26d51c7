/*
 * Builds the paths and URLs of the games' files from two bases fixed at construction: a root
 * directory relative to the storage, and the server's "games/" directory for the content version
 * current at that moment. Both end in "/", so names are simply appended. Nothing is created or
 * downloaded here; only gameVideoFileFromRelativePath looks at the device.
 */
#include "library/modules/gamesmode/GamesDirectories.h"

#include "library/settingsandservices/download/DoneFile.h"
#include "library/util/PlainName.h"
#include "runtime/Runtime.h"

namespace lunko {
namespace {

constexpr const char* GAMES_METADATA_NAME = "gamesmetadata";

} // namespace

GamesDirectories::GamesDirectories(const Ref<IContentVersionManager>& contentVersionManager,
                                   const Ref<IGamesDirectoriesSettings>& settings, Ref<IFileManager> fileManager)
    : _fileManager(std::move(fileManager)), _root(settings->relativeRootDirectory()),
      _gamesUrl(contentVersionManager->applicationURLForCurrentVersion() + "games/")
{}

std::string GamesDirectories::getRelativeRootDirectory() const
{
    return _root;
}

std::string GamesDirectories::gamesMetadataFileName() const
{
    return std::string(GAMES_METADATA_NAME) + FileManager::JSON_FILE_EXTENSION;
}

std::string GamesDirectories::relativePathForGamesMetadataFile(bool withFileExtension) const
{
    // With a root of "r/", leaving out the extension gives "r/gamesmetadata"; otherwise
    // JSON_FILE_EXTENSION follows it.
    return _root + (withFileExtension ? gamesMetadataFileName() : GAMES_METADATA_NAME);
}

std::string GamesDirectories::relativePathForDoneGamesMetadataFile() const
{
    return DoneFile::of(relativePathForGamesMetadataFile());
}

std::string GamesDirectories::relativePathRemoteGamesMetadata() const
{
    return _root + "remoteGamesMetadata/";
}

std::string GamesDirectories::absoluteURLForGamesMetadata() const
{
    // The directory alone: the file's name comes from gamesMetadataFileName.
    return _gamesUrl;
}

std::string GamesDirectories::gamesMetadataContent() const
{
    return R"({"games" :{}})";
}

std::string GamesDirectories::relativePathForGame(const std::string& gameName) const
{
    // A root of "r/" and the game "chef_school" give "r/chef_school/". The name is checked first,
    // so one that is not plain throws before a path exists.
    return _root + ensurePlainName(gameName) + "/";
}

std::string GamesDirectories::absoluteURLForGame(const std::string& gameName) const
{
    return _gamesUrl + urlSegment(gameName) + "/";
}

std::string GamesDirectories::localURLForGame(const std::string& gameName) const
{
    return _fileManager->getURLFromFullFilePath(relativePathForGame(gameName));
}

std::string GamesDirectories::gameMetadataFileName() const
{
    return "metadata.json";
}

std::string GamesDirectories::videoFileNameWithMP4Extension(const std::string& name) const
{
    return ensurePlainName(name) + ".mp4";
}

std::string GamesDirectories::doneFileName(const std::string& fileName) const
{
    // The name is checked before the done file's name is derived from it.
    return DoneFile::of(ensurePlainName(fileName));
}

std::optional<std::string> GamesDirectories::gameVideoFileFromRelativePath(const std::string& relativePath) const
{
    // The path must already name the game's directory: "chef_school/recipe_race.mp4" under "r/"
    // becomes "r/chef_school/recipe_race.mp4".
    const FileHandle file = _fileManager->resolvePath(_root + relativePath);
    // Asked once, so the console and the result agree.
    const bool exists = file.exists();
    runtime().writeConsole("file path is: " + file.path);
    runtime().writeConsole(exists ? "file exists" : "file does not exist");
    return exists ? std::optional(file.nativePath()) : std::nullopt;
}

} // namespace lunko
