/*
 * Ties each interface of the content download to the class that implements it, in four groups: the
 * shared parts, stories, games and language modules. AssetsDownloadManager and
 * DownloadDataProvider take these interfaces in their constructors, so an implementation is
 * exchanged here without touching them.
 */
#include "library/settingsandservices/download/ContentDownloadModule.h"

#include "library/settingsandservices/download/AssetsDownloadManager.h"
#include "library/settingsandservices/download/DownloadDataProvider.h"
#include "library/settingsandservices/download/DownloadedFiles.h"
#include "library/settingsandservices/download/contentversion/ContentVersionManager.h"

namespace lunko {

void ContentDownloadModule::configure(Injector& injector) const
{
    injector.bind<IFileDownloader, FileDownloader>();
    injector.bind<IFileListDownloader, FileListDownloader>();
    injector.bind<IContentVersionManager, ContentVersionManager>();
    // This is the metadata provider that AssetsDownloadManager hands to all three parsing stages.
    injector.bind<IDownloadProvider, DownloadDataProvider>();
    injector.bind<IAssetsDownloadManager, AssetsDownloadManager>();
    injector.bind<IDownloadedFiles, DownloadedFiles>();

    injector.bind<IStoryTreeWalker, StoryTreeWalker>();
    injector.bind<IStoriesDirectories, StoriesDirectories>();
    // DownloadDataProvider reads the device's list of stories through this parser, and those of
    // games and modules through their counterparts below.
    injector.bind<IStoriesConfigurationsParser, StoriesConfigurationsParser>();
    injector.bind<IStoryConfigurationParser, StoryConfigurationParser>();
    injector.bind<IStoriesDownloadManager, StoriesDownloadManager>();
    injector.bind<IStoryDownloadManager, StoryDownloadManager>();

    injector.bind<IGamesDirectories, GamesDirectories>();
    injector.bind<IGamesConfigurationParser, GamesConfigurationParser>();
    injector.bind<IGameConfigurationParser, GameConfigurationParser>();
    injector.bind<IGamesDownloadManager, GamesDownloadManager>();
    injector.bind<IGameDownloadManager, GameDownloadManager>();

    // ILanguagesDirectories, which DownloadDataProvider also takes, is not among these bindings,
    // so the injector has to get it from another module.
    injector.bind<ILanguagesConfigurationParser, LanguagesConfigurationsParser>();
    injector.bind<ILanguageModuleConfigurationParser, LanguageModuleConfigurationParser>();
    injector.bind<ILanguagesDownloadManager, LanguagesDownloadManager>();
    injector.bind<ILanguageModuleDownloadManager, LanguageModuleDownloadManager>();
}

} // namespace lunko
