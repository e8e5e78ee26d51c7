/*
 * Works through a list of names with a sliding window of single-file downloads. `fillWindow` takes
 * names until ten are running or the list ends, and each finished file leaves the map and calls it
 * again, so 25 names start as ten and then go on one for one. Completion is raised when the window
 * is still empty after filling; a failed download keeps its place and so holds completion back.
 */
#include "library/settingsandservices/download/FileListDownloader.h"

#include "library/settingsandservices/download/DoneFile.h"
#include "library/settingsandservices/download/DownloadStep.h"
#include "library/settingsandservices/download/Downloader.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<FileListDownloader>();

} // namespace

void FileListDownloader::startFilesListDownload(std::vector<std::string> fileNamesList, std::string directoryPath,
                                                std::string downloadUrl,
                                                std::weak_ptr<IDownloadProgressTracker> progressTracker)
{
    cancel();
    _fileNames = std::move(fileNamesList);
    _directoryPath = std::move(directoryPath);
    _downloadUrl = std::move(downloadUrl);
    _progressTracker = std::move(progressTracker);
    _takenCount = 0;
    fillWindow();
}

void FileListDownloader::cancel()
{
    for (const auto& [fileName, downloader] : std::exchange(_running, {}))
        downloader->destroy();
}

void FileListDownloader::onDestroy()
{
    cancel();
    Object::onDestroy();
}

void FileListDownloader::fillWindow()
{
    while (_running.size() < MAX_PARALLEL_DOWNLOADING_FILES && _takenCount < _fileNames.size())
        take(_fileNames[_takenCount++]);
    if (_running.empty())
        _filesListDownloadCompleteEvent.invoke();
}

void FileListDownloader::take(const std::string& fileName)
{
    LOGGER.debug("Path: {0}", _directoryPath);
    LOGGER.debug("URL: {0}", _downloadUrl);
    // Catches a repeat while the first is running or has failed; a later repeat is caught by the
    // DoneFile below.
    if (_running.contains(fileName))
        return;
    if (_fileManager->fileExists(DoneFile::of(_directoryPath + fileName)))
        return LOGGER.debug("File {0} exists, going to next file.", fileName);

    LOGGER.debug("Start downloading file: {0}", fileName);
    const auto downloader = _running[fileName] = make<FileDownloader>();
    // The name is copied into the handler, because the parameter refers into `_fileNames`, which a
    // new start replaces.
    downloader->downloadCompleteEvent().set({this, [this, fileName] { onFileDownloaded(fileName); }});
    downloader->failedDownloadEvent().set({this, [this] { _filesListDownloadFailedEvent.invoke(); }});
    downloader->startFileDownload(fileName, _downloadUrl, _directoryPath, Downloader::DOWNLOAD_TRIES_NUMBER,
                                  *_fileManager);
}

void FileListDownloader::onFileDownloaded(const std::string& fileName)
{
    // The DoneFile comes before the place is freed: if it cannot be made, the entry stays and the
    // list cannot complete.
    if (!tryStep(LOGGER, [&] { _fileManager->createFile(DoneFile::of(_directoryPath + fileName))->close(); }))
        return _filesListDownloadFailedEvent.invoke();
    _running.extract(fileName).mapped()->destroy();
    if (const auto tracker = _progressTracker.lock())
        tracker->notifyProgress();
    // The tracker may have destroyed this object in `notifyProgress`.
    if (!isDestroyed())
        fillWindow();
}

} // namespace lunko
