/*
 * Finds out which stories, games and language modules the device lacks or holds in an older
 * version. For each kind it reads the device's list, fetches the server's, strikes out what is
 * already up to date and raises that kind's event with both lists. The three kinds go through the
 * same two templates and differ in their paths, key and order. They also share one file downloader
 * and its completion event, so their requests have to follow one another, as they do in
 * AssetsDownloadManager.
 */
#include "library/settingsandservices/download/DownloadDataProvider.h"

#include "library/settingsandservices/download/DownloadStep.h"

#include <algorithm>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<DownloadDataProvider>();

constexpr int LIST_RETRIES = 1;

} // namespace

DownloadDataProvider::DownloadDataProvider(Ref<IFileDownloader> fileDownloader, Ref<IFileManager> fileManager,
                                           Ref<IStoriesDirectories> storiesDirectories,
                                           Ref<IGamesDirectories> gamesDirectories,
                                           Ref<ILanguagesDirectories> languagesDirectories,
                                           Ref<IStoriesConfigurationsParser> stories,
                                           Ref<IGamesConfigurationParser> games,
                                           Ref<ILanguagesConfigurationParser> modules)
    : _fileDownloader(std::move(fileDownloader)), _fileManager(std::move(fileManager)),
      _storiesDirectories(std::move(storiesDirectories)), _gamesDirectories(std::move(gamesDirectories)),
      _languagesDirectories(std::move(languagesDirectories)), _stories{.local = std::move(stories),
                                                                       .key = ContentListFile::STORIES_KEY,
                                                                       .isDescending = true},
      _games{.local = std::move(games), .key = ContentListFile::GAMES_KEY, .isDescending = true},
      _modules{.local = std::move(modules), .key = ContentListFile::MODULES_KEY, .isDescending = false}
{
    // One subscription covers the lists of all three kinds; the event does not say which of them
    // failed.
    _fileDownloader->failedDownloadEvent().set({this, [this] { _downloadMetaDataFailedEvent.invoke(); }});
}

void DownloadDataProvider::getStoriesMetadata(const Ref<IDownloadProgressTracker>&)
{
    fetch(_stories, _storiesDirectories->storiesMetadataFileName(),
          _storiesDirectories->absoluteURLForStoriesMetadata(),
          _storiesDirectories->relativePathForRemoteStoriesMetadata());
}

void DownloadDataProvider::getGamesMetadata(const Ref<IDownloadProgressTracker>&)
{
    fetch(_games, _gamesDirectories->gamesMetadataFileName(), _gamesDirectories->absoluteURLForGamesMetadata(),
          _gamesDirectories->relativePathRemoteGamesMetadata());
}

void DownloadDataProvider::getLanguagesMetadata(const Ref<IDownloadProgressTracker>&)
{
    fetch(_modules, _languagesDirectories->languagesMetadataFileName(), _languagesDirectories->absoluteURLLanguages(),
          _languagesDirectories->relativePathForRemoteLanguagesMetadata());
}

// Looks only for the three done files and opens no list, so a single absent one makes the answer
// false.
bool DownloadDataProvider::currentLanguageSupported() const
{
    return _fileManager->fileExists(_storiesDirectories->relativePathForDoneStoriesMetadataFile()) &&
           _fileManager->fileExists(_languagesDirectories->relativePathForDoneLanguagesMetadataFile()) &&
           _fileManager->fileExists(_gamesDirectories->relativePathForDoneGamesMetadataFile());
}

void DownloadDataProvider::onDestroy()
{
    _fileDownloader->destroy();
    Object::onDestroy();
}

template <class Data, class LocalList>
void DownloadDataProvider::fetch(List<Data, LocalList>& list, const std::string& fileName, const std::string& url,
                                 const std::string& path)
{
    std::vector<Data> localItems;
    // The device's list is read before anything is requested, so a failure here raises the failure
    // event without a download.
    if (!tryStep(LOGGER, [&] { localItems = list.local->parse(); }))
        return _downloadMetaDataFailedEvent.invoke();
    // The handler is in place before the download starts, so no completion can be missed. It
    // copies `localItems`, which is gone once this method returns, but refers to `list`, which is
    // a member.
    _fileDownloader->downloadCompleteEvent().set(
        {this, [this, &list, localItems](const FileHandle& file) { onFetched(list, localItems, file); }});
    _fileDownloader->startFileDownload(fileName, url, path, LIST_RETRIES, *_fileManager);
}

template <class Data, class LocalList>
void DownloadDataProvider::onFetched(List<Data, LocalList>& list, const std::vector<Data>& localItems,
                                     const FileHandle& file)
{
    std::vector<Data> remoteItems;
    // A file that arrived but cannot be read as a list ends in the same event as a failed
    // download.
    if (!tryStep(LOGGER, [&] { remoteItems = contentDataOf<Data>(ContentListFile(file, list.key).items()); }))
        return _downloadMetaDataFailedEvent.invoke();
    // The list comes sorted by name, ascending, so "a", "b", "c" becomes "c", "b", "a" for stories
    // and games, while modules keep their order.
    if (list.isDescending)
        std::ranges::reverse(remoteItems);
    // With version 3 on the device, a server entry of version 3 or 2 is dropped and one of version
    // 4 stays. An entry the device does not have stays whatever its version.
    std::erase_if(remoteItems, [&](const Data& remote) {
        const auto local =
            std::ranges::find_if(localItems, [&](const Data& entry) { return nameOf(entry) == nameOf(remote); });
        return local != localItems.end() && !remote.isNewerVersion(versionOf(*local));
    });
    // Raised even when nothing is left to fetch; the second list is then empty. The first is the
    // device's list as it was before the request.
    list.completeEvent.invoke(localItems, remoteItems);
}

} // namespace lunko
