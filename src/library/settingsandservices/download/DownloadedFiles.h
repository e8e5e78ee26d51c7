#pragma once

#include "library/settingsandservices/download/games/GameDownloadManager.h"
#include "library/settingsandservices/download/games/GamesConfigurationParser.h"
#include "library/settingsandservices/download/languages/LanguageModuleDownloadManager.h"
#include "library/settingsandservices/download/languages/LanguagesConfigurationsParser.h"
#include "library/settingsandservices/download/stories/StoriesConfigurationsParser.h"

#include <optional>
#include <set>

namespace lunko {

/// Finds the downloaded files that the screens, modes and games play. A file that the device has lost is passed over
/// with a warning, and forgotten, so that the next start fetches it again: its item leaves the device's list, which no
/// longer passes for complete, and its DoneFile goes. One that the server's lists do not hold, as when the application
/// is newer or older than its content, would never come: it is only passed over, and no download waits for it.
class IDownloadedFiles : public virtual Object {
public:
    /// A file of a language module in the current language, by the module's directory as `ILanguagesDirectories`
    /// gives it ("…/languages/toolbar/en") and the file's name.
    virtual std::optional<FileHandle> moduleFile(const std::string& moduleDirectory, const std::string& fileName) = 0;
    /// The native path of a game's video, by its path in the games root, such as "chef_school/recipe_race.mp4".
    virtual std::optional<std::string> gameFile(const std::string& relativePath) = 0;
    /// Whether a file of a story is on the device, by its native path as `IStoriesDirectories` gives it.
    virtual bool hasStoryFile(const std::string& storyName, const std::string& nativePath) = 0;
};

class DownloadedFiles final : public IDownloadedFiles {
public:
    /// The lists of the device tell what to forget, and the items' metadata what the server holds.
    DownloadedFiles(Ref<IFileManager> fileManager, Ref<ILanguagesDirectories> languagesDirectories,
                    Ref<IGamesDirectories> gamesDirectories, Ref<ILanguagesConfigurationParser> modules,
                    Ref<IGamesConfigurationParser> games, const Ref<IStoriesConfigurationsParser>& stories,
                    const Ref<ILanguageModuleConfigurationParser>& moduleParser,
                    const Ref<IGameConfigurationParser>& gameParser);

    std::optional<FileHandle> moduleFile(const std::string& moduleDirectory, const std::string& fileName) override;
    std::optional<std::string> gameFile(const std::string& relativePath) override;
    bool hasStoryFile(const std::string& storyName, const std::string& nativePath) override;

private:
    // Whether the server holds the file, as far as the lists that the device fetched last tell.
    bool isModuleFileOnServer(const std::string& moduleName, const std::string& fileName) const;
    bool isGameFileOnServer(const std::string& gameName, const std::string& fileName) const;

    Ref<IFileManager> _fileManager;
    Ref<ILanguagesDirectories> _languagesDirectories;
    Ref<IGamesDirectories> _gamesDirectories;
    Ref<ILanguagesConfigurationParser> _modules;
    Ref<IGamesConfigurationParser> _games;
    Ref<IStoriesConfigurationsParser> _stories;
    Ref<ILanguageModuleConfigurationParser> _moduleParser;
    Ref<IGameConfigurationParser> _gameParser;
    /// The lost files that have been told of.
    std::set<std::string> _passedOver;
};

} // namespace lunko
