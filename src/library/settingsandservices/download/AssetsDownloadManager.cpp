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
    : _phases{{
          {std::move(storiesDownloadManager), "Story", "Stories download complete. Starting games videos download."},
          {std::move(gamesDownloadManager), "Game", "Game Download Complete."},
          {std::move(languagesDownloadManager), "Language", "Language Download Complete. Downloading version file"},
      }},
      _metaDataProvider(std::move(metaDataProvider)), _contentVersionManager(std::move(contentVersionManager))
{
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        const auto onParsed = [this, phase](int fileCount) {
            _filesToDownload += fileCount;
            parseFrom(phase + 1);
        };
        const auto onDownloaded = [this, phase] {
            LOGGER.debug(_phases[phase].completeMessage);
            downloadFrom(phase + 1);
        };
        const auto onFailed = [this, phase] { _assetsDownloadFailedEvent.invoke(_phases[phase].moduleName); };
        _phases[phase].manager->parsingCompleteEvent().set({this, onParsed});
        _phases[phase].manager->downloadCompleteEvent().set({this, onDownloaded});
        _phases[phase].manager->downloadFailedEvent().set({this, onFailed});
    }
    _metaDataProvider->downloadMetaDataFailedEvent().set({this, [this] { _metadataDownloadFailed.invoke(); }});
    _contentVersionManager->downloadVersionFileCompleteEvent().set(
        {this, [this] { _assetsDownloadCompleteEvent.invoke(); }});
    _contentVersionManager->downloadVersionFileFailedEvent().set(
        {this, [this] { _assetsDownloadFailedEvent.invoke("downloadVersion"); }});
}

void AssetsDownloadManager::startParsing(const Ref<IDownloadProgressTracker>& progressTracker)
{
    cancelEarlierStart();
    _progressTracker = progressTracker;
    _filesToDownload = 0;
    _isParsed = false;
    parseFrom(0);
}

void AssetsDownloadManager::startDownloading()
{
    // Downloading what half a parse has found would end with the version file, and so with content missing for good.
    if (!_isParsed)
        return startParsing(_progressTracker.lock());
    cancelEarlierStart();
    downloadFrom(0);
}

void AssetsDownloadManager::onDestroy()
{
    for (const Phase& phase : _phases)
        phase.manager->destroy();
    _metaDataProvider->destroy();
    _contentVersionManager->destroy();
    Object::onDestroy();
}

void AssetsDownloadManager::cancelEarlierStart()
{
    for (const Phase& phase : _phases)
        phase.manager->cancel();
}

void AssetsDownloadManager::parseFrom(std::size_t phase)
{
    if (phase < _phases.size())
        return _phases[phase].manager->startParsing(_progressTracker.lock(), *_metaDataProvider);
    _isParsed = true;
    _assetsParsingCompleteEvent.invoke(_filesToDownload);
}

void AssetsDownloadManager::downloadFrom(std::size_t phase)
{
    if (phase < _phases.size())
        _phases[phase].manager->startDownload();
    else
        _contentVersionManager->downloadVersionFile();
}

} // namespace lunko
