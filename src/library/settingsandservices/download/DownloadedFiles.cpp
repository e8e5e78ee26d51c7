#include "library/settingsandservices/download/DownloadedFiles.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/core/Error.h"

#include <algorithm>
#include <set>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<DownloadedFiles>();

/// The parts of "painter_shop/painter_paths.mp4" or "toolbar/en".
std::pair<std::string, std::string> splitFirst(const std::string& path)
{
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::pair{path, std::string()}
                                      : std::pair{path.substr(0, slash), path.substr(slash + 1)};
}

/// `isOnServer` and `forget` may throw an Error, as when the disk refuses to delete: the file is passed over all the
/// same. Only the first time is told and forgotten, since a screen may ask for its texts once for every label.
template <class IsOnServer, class Forget>
void passOver(std::set<std::string>& passedOver, const FileHandle& file, IsOnServer isOnServer, Forget forget)
{
    if (!passedOver.insert(file.path).second)
        return;
    try {
        if (!isOnServer()) {
            LOGGER.warning("The file {0} is missing, and the server does not hold it: it is passed over", file.path);
            return;
        }
        forget();
        LOGGER.warning("The file {0} is missing: it is passed over, and fetched again at the next start", file.path);
    } catch (const Error& error) {
        LOGGER.warning("The file {0} is missing, and passed over: {1}", file.path, error.what());
    }
}

} // namespace

DownloadedFiles::DownloadedFiles(Ref<IFileManager> fileManager, Ref<ILanguagesDirectories> languagesDirectories,
                                 Ref<IGamesDirectories> gamesDirectories, Ref<ILanguagesConfigurationParser> modules,
                                 Ref<IGamesConfigurationParser> games, const Ref<IStoriesConfigurationsParser>& stories,
                                 const Ref<ILanguageModuleConfigurationParser>& moduleParser,
                                 const Ref<IGameConfigurationParser>& gameParser)
    : _fileManager(std::move(fileManager)), _languagesDirectories(std::move(languagesDirectories)),
      _gamesDirectories(std::move(gamesDirectories)), _modules(std::move(modules)), _games(std::move(games)),
      _stories(stories), _moduleParser(moduleParser), _gameParser(gameParser)
{}

std::optional<FileHandle> DownloadedFiles::moduleFile(const std::string& moduleDirectory, const std::string& fileName)
{
    const FileHandle file = _fileManager->resolvePath(moduleDirectory + '/' + fileName);
    if (file.exists())
        return file;
    const std::string root = _languagesDirectories->languagesRootRelativePath();
    const std::string moduleName =
        moduleDirectory.starts_with(root) ? splitFirst(moduleDirectory.substr(root.size())).first : std::string();
    passOver(
        _passedOver, file,
        [&] {
            // Only the files of the current language are ever fetched.
            return !moduleName.empty() &&
                   _languagesDirectories->relativePathLanguageModuleForCurrentLanguage(moduleName) ==
                       moduleDirectory + '/' &&
                   isModuleFileOnServer(moduleName, fileName);
        },
        [&] { _modules->forgetModuleFile(moduleName, file.path); });
    return std::nullopt;
}

std::optional<std::string> DownloadedFiles::gameFile(const std::string& relativePath)
{
    if (std::optional<std::string> path = _gamesDirectories->gameVideoFileFromRelativePath(relativePath))
        return path;
    const FileHandle file = _fileManager->resolvePath(_gamesDirectories->getRelativeRootDirectory() + relativePath);
    const std::pair<std::string, std::string> names = splitFirst(relativePath);
    const std::string& gameName = names.first;
    const std::string& fileName = names.second;
    passOver(
        _passedOver, file, [&] { return isGameFileOnServer(gameName, fileName); },
        [&] { _games->forgetGameFile(gameName, file.path); });
    return std::nullopt;
}

bool DownloadedFiles::hasStoryFile(const std::string& storyName, const std::string& nativePath)
{
    const FileHandle file = _fileManager->resolvePath(nativePath);
    if (file.exists())
        return true;
    passOver(
        _passedOver, file, [&] { return _stories->isStoryOnServer(storyName); },
        [&] { _stories->forgetStory(storyName, {nativePath}); });
    return false;
}

bool DownloadedFiles::isModuleFileOnServer(const std::string& moduleName, const std::string& fileName) const
{
    if (!_modules->isModuleOnServer(moduleName))
        return false;
    const FileHandle metadata =
        _fileManager->resolvePath(_languagesDirectories->relativePathForLanguageModule(moduleName) +
                                  _languagesDirectories->moduleMetadataFileName());
    try {
        const std::vector<std::string> names = _moduleParser->languageModuleConfiguration(metadata).moduleFileNames;
        return std::ranges::find(names, fileName) != names.end();
    } catch (const Error&) {
        return true; // The module's metadata comes again with the module.
    }
}

bool DownloadedFiles::isGameFileOnServer(const std::string& gameName, const std::string& fileName) const
{
    if (!_games->isGameOnServer(gameName))
        return false;
    const FileHandle metadata = _fileManager->resolvePath(_gamesDirectories->relativePathForGame(gameName) +
                                                          _gamesDirectories->gameMetadataFileName());
    try {
        return _gamesDirectories->videoFileNameWithMP4Extension(_gameParser->gameConfiguration(metadata)) == fileName;
    } catch (const Error&) {
        return true;
    }
}

} // namespace lunko
