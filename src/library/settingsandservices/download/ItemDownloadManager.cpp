/*
 * Drives one item through two requests that share a tracker and a pair of events.
 * `downloadMetaData` fetches a single file and passes it to the caller's handler; `download` then
 * walks the file lists in order, each completion of the list downloader calling `downloadNextList`
 * for the next one. The metadata request must come first, as it stores the tracker that the lists
 * report to.
 */
#include "library/settingsandservices/download/ItemDownloadManager.h"

#include "library/settingsandservices/download/Downloader.h"

namespace lunko {

ItemDownloadManager::ItemDownloadManager(Ref<IFileListDownloader> fileListDownloader,
                                         Ref<IFileDownloader> fileDownloader, Ref<IFileManager> fileManager,
                                         LoggerProxy logger)
    : _fileListDownloader(std::move(fileListDownloader)), _fileDownloader(std::move(fileDownloader)),
      _fileManager(std::move(fileManager)), _logger(logger)
{
    _fileDownloader->failedDownloadEvent().set({this, [this] { _downloadFailedEvent.invoke(); }});
    _fileListDownloader->filesListDownloadCompleteEvent().set({this, &ItemDownloadManager::downloadNextList});
}

void ItemDownloadManager::onDestroy()
{
    _fileListDownloader->destroy();
    _fileDownloader->destroy();
    Object::onDestroy();
}

void ItemDownloadManager::downloadMetaData(const ContentDirectory& directory, const std::string& metadataFileName,
                                           std::weak_ptr<IDownloadProgressTracker> progressTracker,
                                           std::function<void(const FileHandle&)> onDownloaded)
{
    _progressTracker = std::move(progressTracker);
    _fileDownloader->downloadCompleteEvent().set({this, std::move(onDownloaded)});
    _fileDownloader->startFileDownload(metadataFileName, directory.url, directory.path,
                                       Downloader::DOWNLOAD_TRIES_NUMBER, *_fileManager);
}

void ItemDownloadManager::download(const std::vector<FileList>& lists)
{
    _lists = lists;
    _nextList = 0;
    // Several files of a list can fail, each raising the event, so this listens for the first
    // alone.
    _fileListDownloader->filesListDownloadFailedEvent().setOneTime({this, [this] { _downloadFailedEvent.invoke(); }});
    downloadNextList();
}

void ItemDownloadManager::downloadNewVersion(const std::string& name, const std::function<void()>& deleteOldVersion,
                                             const std::vector<FileList>& lists)
{
    _logger.debug("Start downloading new version for: {0}", name);
    // A deletion that fails has already raised the failure event in `passes`, so nothing is
    // fetched on top of a half-deleted version.
    if (passes(deleteOldVersion))
        download(lists);
}

void ItemDownloadManager::downloadNextList()
{
    // With two lists the index goes 0, 1, 2 and the third call completes; with none, the first
    // call does, within `download`.
    if (_nextList == _lists.size()) {
        _logger.debug(completeMessage());
        return _downloadCompleteEvent.invoke();
    }
    const FileList& list = _lists[_nextList++];
    _fileListDownloader->startFilesListDownload(list.fileNames, list.directory.path, list.directory.url,
                                                _progressTracker);
}

} // namespace lunko
