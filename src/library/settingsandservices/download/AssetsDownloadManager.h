/*
 * Puts three download managers, a metadata provider and a version manager behind two calls and
 * four events. A caller starts the parsing, waits for the event with the number of files, then
 * starts the download and waits for its completion or failure. The parse result is kept in the
 * object between the two calls, so both have to go to the same instance.
 */
#pragma once

#include "library/settingsandservices/download/IAssetsDownloadManager.h"
#include "library/settingsandservices/download/games/GamesDownloadManager.h"
#include "library/settingsandservices/download/languages/LanguagesDownloadManager.h"
#include "library/settingsandservices/download/stories/StoriesDownloadManager.h"

namespace lunko {

/// Runs each half over the stories, the games and the language modules in turn, and fetches the version file last.
class AssetsDownloadManager final : public IAssetsDownloadManager {
public:
    AssetsDownloadManager(Ref<IStoriesDownloadManager> storiesDownloadManager,
                          Ref<IGamesDownloadManager> gamesDownloadManager,
                          Ref<ILanguagesDownloadManager> languagesDownloadManager,
                          Ref<IDownloadProvider> metaDataProvider, Ref<IContentVersionManager> contentVersionManager);

    void startParsing(const Ref<IDownloadProgressTracker>& progressTracker) override;
    SingleEvent<int>& assetsParsingCompleteEvent() override { return _assetsParsingCompleteEvent; }
    SingleEvent<>& metadataDownloadFailed() override { return _metadataDownloadFailed; }

    void startDownloading() override;
    SingleEvent<>& assetsDownloadCompleteEvent() override { return _assetsDownloadCompleteEvent; }
    SingleEvent<const std::string&>& assetsDownloadFailedEvent() override { return _assetsDownloadFailedEvent; }

private:
    void onDestroy() override;

    // Both halves call this first, since a new start can come while a manager is still busy with
    // either.
    void cancelEarlierStart();
    void onStoriesParsed(int fileCount);
    void onGamesParsed(int fileCount);
    void onLanguagesParsed(int fileCount);
    void onStoriesDownloaded();
    void onGamesDownloaded();
    void onLanguagesDownloaded();

    Ref<IStoriesDownloadManager> _storiesDownloadManager;
    Ref<IGamesDownloadManager> _gamesDownloadManager;
    Ref<ILanguagesDownloadManager> _languagesDownloadManager;
    Ref<IDownloadProvider> _metaDataProvider;
    Ref<IContentVersionManager> _contentVersionManager;
    // Held weakly, so this object does not keep the tracker alive; once its owners let go, the
    // later stages are handed null.
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;
    // A running sum during a parse, and the full total only once `_isParsed` is true.
    int _filesToDownload = 0;
    // False from the start of a parse until the languages have reported.
    bool _isParsed = false;

    SingleEvent<int> _assetsParsingCompleteEvent;
    SingleEvent<> _metadataDownloadFailed;
    SingleEvent<> _assetsDownloadCompleteEvent;
    SingleEvent<const std::string&> _assetsDownloadFailedEvent;
};

} // namespace lunko
