#include "library/settingsandservices/download/ItemDownloadManager.h"

#include "library/settingsandservices/download/DownloadStep.h"
#include "library/settingsandservices/download/Downloader.h"

namespace lunko {

int ItemFiles::fileCount() const
{
    std::size_t count = 0;
    for (const FileList& list : lists)
        count += list.fileNames.size();
    return static_cast<int>(count);
}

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

void ItemDownloadManager::downloadMetaData(const ContentItem& item)
{
    const ContentDirectory directory = directoryOf(item.name);
    _fileDownloader->downloadCompleteEvent().set(
        {this, [this, item](const FileHandle& file) { onMetaDataDownloaded(item, file); }});
    _fileDownloader->startFileDownload(metadataFileName(), directory.url, directory.path,
                                       Downloader::DOWNLOAD_TRIES_NUMBER, *_fileManager);
}

void ItemDownloadManager::onMetaDataDownloaded(const ContentItem& item, const FileHandle& file)
{
    std::optional<std::vector<FileList>> lists;
    if (!tryStep(_logger, [&] { lists = readMetadata(item.name, file); }))
        return _downloadFailedEvent.invoke();
    _metaDataCompleteEvent.invoke(lists ? std::optional(ItemFiles{item, std::move(*lists)}) : std::nullopt);
}

void ItemDownloadManager::download(const ItemFiles& files, std::weak_ptr<IDownloadProgressTracker> progressTracker)
{
    _lists = files.lists;
    _nextList = 0;
    _progressTracker = std::move(progressTracker);
    _fileListDownloader->filesListDownloadFailedEvent().setOneTime({this, [this] { _downloadFailedEvent.invoke(); }});
    downloadNextList();
}

void ItemDownloadManager::startDownloadActionsForNewVersion(const ItemFiles& files,
                                                            std::weak_ptr<IDownloadProgressTracker> progressTracker)
{
    _logger.debug("Start downloading new version for: {0}", files.item.name);
    if (!tryStep(_logger, [&] { deleteOldVersion(files); }))
        return _downloadFailedEvent.invoke();
    download(files, std::move(progressTracker));
}

void ItemDownloadManager::deleteOldVersion(const ItemFiles& files)
{
    _fileManager->deleteDirectory(directoryOf(files.item.name).path);
}

void ItemDownloadManager::downloadNextList()
{
    if (_nextList == _lists.size()) {
        _logger.debug(completeMessage());
        return _downloadCompleteEvent.invoke();
    }
    const FileList& list = _lists[_nextList++];
    _fileListDownloader->startFilesListDownload(list.fileNames, list.directory.path, list.directory.url,
                                                _progressTracker);
}

} // namespace lunko
