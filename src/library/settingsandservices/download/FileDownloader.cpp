/*
 * Joins a plain file name to a server directory and a storage directory and hands the pair to one
 * owned Downloader, which does the transfer. The constructor hooks up both of its events once, so
 * each later start reuses them. A result comes back through `onComplete` or `onFailed`, which log
 * both places and then raise this class's own event, with the stored file or with nothing.
 */
#include "library/settingsandservices/download/FileDownloader.h"

#include "library/settingsandservices/download/Downloader.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/PlainName.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<FileDownloader>();

void logPlaces(const DownloadEvent& event)
{
    LOGGER.debug("\t{0}", event.url);
    LOGGER.debug("->\t{0}", event.file.url());
}

} // namespace

FileDownloader::FileDownloader() : _downloader(make<Downloader>())
{
    _downloader->downloadCompleteEvent().set({this, &FileDownloader::onComplete});
    _downloader->downloadFailedEvent().set({this, &FileDownloader::onFailed});
}

void FileDownloader::startFileDownload(const std::string& fileName, const std::string& fileURL,
                                       const std::string& filePath, int retries, IFileManager& fileManager)
{
    // Just the name goes through `urlSegment`; the directory address is used as given, so its
    // final "/" must already be there.
    const std::string url = fileURL + urlSegment(fileName);
    const FileHandle file = fileManager.resolvePath(filePath + fileName);
    LOGGER.debug("Start downloading file: {0}", url);
    LOGGER.debug("{0}", file.nativePath());
    _fileName = fileName;
    _downloader->download(url, file, retries);
}

void FileDownloader::onDestroy()
{
    _downloader->destroy();
    Object::onDestroy();
}

void FileDownloader::onComplete(const DownloadEvent& event)
{
    LOGGER.debug("Download complete: ");
    logPlaces(event);
    _downloadCompleteEvent.invoke(event.file);
}

void FileDownloader::onFailed(const DownloadEvent& event)
{
    LOGGER.debug("DOWNLOAD FAILED. Failed download event raised for file: {0}", _fileName);
    logPlaces(event);
    _failedDownloadEvent.invoke();
}

} // namespace lunko
