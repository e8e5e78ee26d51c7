#pragma once

#include "library/settingsandservices/download/FileDownloader.h"
#include "library/settingsandservices/download/IDownloadProvider.h"
#include "library/settingsandservices/download/games/GamesConfigurationParser.h"
#include "library/settingsandservices/download/languages/LanguagesConfigurationsParser.h"
#include "library/settingsandservices/download/stories/StoriesConfigurationsParser.h"

namespace lunko {

class DownloadDataProvider final : public IDownloadProvider {
public:
    DownloadDataProvider(Ref<IFileDownloader> fileDownloader, Ref<IFileManager> fileManager,
                         Ref<IStoriesDirectories> storiesDirectories, Ref<IGamesDirectories> gamesDirectories,
                         Ref<ILanguagesDirectories> languagesDirectories, Ref<IStoriesConfigurationsParser> stories,
                         Ref<IGamesConfigurationParser> games, Ref<ILanguagesConfigurationParser> modules);

    void getStoriesMetadata(const Ref<IDownloadProgressTracker>& progressTracker) override;
    void getGamesMetadata(const Ref<IDownloadProgressTracker>& progressTracker) override;
    void getLanguagesMetadata(const Ref<IDownloadProgressTracker>& progressTracker) override;

    ListEvent<StoryData>& storyDownloadCompleteEvent() override { return _stories.completeEvent; }
    ListEvent<GameData>& gamesDownloadCompleteEvent() override { return _games.completeEvent; }
    ListEvent<LanguageModuleData>& languageDownloadCompleteEvent() override { return _modules.completeEvent; }
    SingleEvent<>& downloadMetaDataFailedEvent() override { return _downloadMetaDataFailedEvent; }

    bool currentLanguageSupported() const override;

private:
    template <class Data, class LocalList>
    struct List {
        Ref<LocalList> local;
        const char* key;
        bool isDescending;
        ListEvent<Data> completeEvent;
    };

    void onDestroy() override;

    template <class Data, class LocalList>
    void fetch(List<Data, LocalList>& list, const std::string& fileName, const std::string& url,
               const std::string& path);
    template <class Data, class LocalList>
    void onFetched(List<Data, LocalList>& list, const std::vector<Data>& localItems, const FileHandle& file);

    Ref<IFileDownloader> _fileDownloader;
    Ref<IFileManager> _fileManager;
    Ref<IStoriesDirectories> _storiesDirectories;
    Ref<IGamesDirectories> _gamesDirectories;
    Ref<ILanguagesDirectories> _languagesDirectories;
    List<StoryData, IStoriesConfigurationsParser> _stories;
    List<GameData, IGamesConfigurationParser> _games;
    List<LanguageModuleData, ILanguagesConfigurationParser> _modules;
    SingleEvent<> _downloadMetaDataFailedEvent;
};

} // namespace lunko
