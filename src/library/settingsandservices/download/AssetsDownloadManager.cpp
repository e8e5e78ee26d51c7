/*
 * Chains the content download through events: each stage starts from the completion event of the
 * one before, in the order stories, games, languages. Parsing adds up the file counts of the three
 * stages and reports the total, while downloading ends with the version file. Both halves share
 * the parse flag and the progress tracker, and each cancels the three managers before it begins. A
 * failure event is passed on to the caller and starts no further stage.
 */
#include "library/settingsandservices/download/AssetsDownloadManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<AssetsDownloadManager>();

} // namespace

AssetsDownloadManager::AssetsDownloadManager(Ref<IStoriesDownloadManager> storiesDownloadManager,
                                             Ref<IGamesDownloadManager> gamesDownloadManager,
                                             Ref<ILanguagesDownloadManager> languagesDownloadManager,
                                             Ref<IDownloadProvider> metaDataProvider,
                                             Ref<IContentVersionManager> contentVersionManager)
    : _storiesDownloadManager(std::move(storiesDownloadManager)),
      _gamesDownloadManager(std::move(gamesDownloadManager)),
      _languagesDownloadManager(std::move(languagesDownloadManager)), _metaDataProvider(std::move(metaDataProvider)),
      _contentVersionManager(std::move(contentVersionManager))
{
    using Self = AssetsDownloadManager;
    // The handlers are registered once here and serve every later run, so a start only has to set
    // off the stories stage.
    _storiesDownloadManager->storiesParsingCompleteEvent().set({this, &Self::onStoriesParsed});
    _gamesDownloadManager->gamesParsingCompleteEvent().set({this, &Self::onGamesParsed});
    _languagesDownloadManager->languagesParsingCompleteEvent().set({this, &Self::onLanguagesParsed});
    _storiesDownloadManager->storiesDownloadCompleteEvent().set({this, &Self::onStoriesDownloaded});
    _gamesDownloadManager->gamesDownloadCompleteEvent().set({this, &Self::onGamesDownloaded});
    _languagesDownloadManager->languagesDownloadCompleteEvent().set({this, &Self::onLanguagesDownloaded});

    // The text names the stage that failed: "Story", "Game", "Language" or, for the version file,
    // "downloadVersion".
    _storiesDownloadManager->storiesDownloadFailedEvent().set(
        {this, [this] { _assetsDownloadFailedEvent.invoke("Story"); }});
    _gamesDownloadManager->gamesDownloadFailedEvent().set(
        {this, [this] { _assetsDownloadFailedEvent.invoke("Game"); }});
    _languagesDownloadManager->languagesDownloadFailedEvent().set(
        {this, [this] { _assetsDownloadFailedEvent.invoke("Language"); }});
    _metaDataProvider->downloadMetaDataFailedEvent().set({this, [this] { _metadataDownloadFailed.invoke(); }});
    // The arrival of the version file, not the end of the language stage, is what reports the
    // whole download as complete.
    _contentVersionManager->downloadVersionFileCompleteEvent().set(
        {this, [this] { _assetsDownloadCompleteEvent.invoke(); }});
    _contentVersionManager->downloadVersionFileFailedEvent().set(
        {this, [this] { _assetsDownloadFailedEvent.invoke("downloadVersion"); }});
}

void AssetsDownloadManager::startParsing(const Ref<IDownloadProgressTracker>& progressTracker)
{
    // The cancel comes before the reset, because a count reported by an earlier run would be added
    // to the new total.
    cancelEarlierStart();
    _progressTracker = progressTracker;
    _filesToDownload = 0;
    _isParsed = false;
    _storiesDownloadManager->startStoriesParsing(progressTracker, *_metaDataProvider);
}

// Without a finished parse this call only parses: it ends in the parsing event, and the caller has
// to call again to download. The flag stays set after a download, so a retry after a failed one
// goes straight to the stories again.
void AssetsDownloadManager::startDownloading()
{
    // Downloading what half a parse has found would end with the version file, and so with content missing for good.
    if (!_isParsed)
        return startParsing(_progressTracker.lock());
    cancelEarlierStart();
    _storiesDownloadManager->startStoriesDownload();
}

void AssetsDownloadManager::onDestroy()
{
    _storiesDownloadManager->destroy();
    _gamesDownloadManager->destroy();
    _languagesDownloadManager->destroy();
    _metaDataProvider->destroy();
    _contentVersionManager->destroy();
    Object::onDestroy();
}

void AssetsDownloadManager::cancelEarlierStart()
{
    _storiesDownloadManager->cancel();
    _gamesDownloadManager->cancel();
    _languagesDownloadManager->cancel();
}

void AssetsDownloadManager::onStoriesParsed(int fileCount)
{
    _filesToDownload += fileCount;
    _gamesDownloadManager->startGamesParsing(_progressTracker.lock(), *_metaDataProvider);
}

void AssetsDownloadManager::onGamesParsed(int fileCount)
{
    _filesToDownload += fileCount;
    _languagesDownloadManager->startLanguagesParsing(_progressTracker.lock(), *_metaDataProvider);
}

void AssetsDownloadManager::onLanguagesParsed(int fileCount)
{
    _filesToDownload += fileCount;
    // Set before the event is raised, because a listener may call startDownloading from inside it
    // and would otherwise set off another parse.
    _isParsed = true;
    // Counts of 12, 5 and 3 from the three stages are reported here as 20.
    _assetsParsingCompleteEvent.invoke(_filesToDownload);
}

void AssetsDownloadManager::onStoriesDownloaded()
{
    LOGGER.debug("Stories download complete. Starting games videos download.");
    _gamesDownloadManager->startGamesDownload();
}

void AssetsDownloadManager::onGamesDownloaded()
{
    LOGGER.debug("Game Download Complete.");
    _languagesDownloadManager->startLanguagesDownload();
}

void AssetsDownloadManager::onLanguagesDownloaded()
{
    LOGGER.debug("Language Download Complete. Downloading version file");
    // Reached after all three kinds have completed, so the version file is not fetched for content
    // that is only partly there.
    _contentVersionManager->downloadVersionFile();
}

} // namespace lunko
