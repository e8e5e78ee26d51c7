#pragma once

#include "library/events/OneTimeEvent.h"
#include "library/settingsandservices/download/FileDownloader.h"
#include "library/settingsandservices/download/IDownloadProgressTracker.h"

#include <map>
#include <vector>

namespace lunko {

/// Fetches the files of one directory, several at once, and leaves a DoneFile beside each that is complete. Files that
/// have one are passed over, so a list that is started again goes on where it stopped.
class IFileListDownloader : public virtual Object {
public:
    /// Cancels the earlier start. The names are plain ones, and one that repeats is fetched once. The tracker, which
    /// is not held, hears of each file that was fetched.
    virtual void startFilesListDownload(std::vector<std::string> fileNamesList, std::string directoryPath,
                                        std::string downloadUrl,
                                        std::weak_ptr<IDownloadProgressTracker> progressTracker) = 0;
    /// Within the start, when nothing is missing.
    virtual SingleEvent<>& filesListDownloadCompleteEvent() = 0;
    /// A file has failed for good. The others go on, but this start will not complete.
    virtual OneTimeEvent<>& filesListDownloadFailedEvent() = 0;
    /// Stops the transfers that are under way, silently. So does destroying it.
    virtual void cancel() = 0;
};

class FileListDownloader final : public IFileListDownloader {
public:
    static constexpr std::size_t MAX_PARALLEL_DOWNLOADING_FILES = 10;

    explicit FileListDownloader(Ref<IFileManager> fileManager) : _fileManager(std::move(fileManager)) {}

    void startFilesListDownload(std::vector<std::string> fileNamesList, std::string directoryPath,
                                std::string downloadUrl,
                                std::weak_ptr<IDownloadProgressTracker> progressTracker) override;
    SingleEvent<>& filesListDownloadCompleteEvent() override { return _filesListDownloadCompleteEvent; }
    OneTimeEvent<>& filesListDownloadFailedEvent() override { return _filesListDownloadFailedEvent; }
    void cancel() override;

private:
    void onDestroy() override;

    void fillWindow();
    void take(const std::string& fileName);
    void onFileDownloaded(const std::string& fileName);

    Ref<IFileManager> _fileManager;
    std::vector<std::string> _fileNames;
    std::string _directoryPath;
    std::string _downloadUrl;
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;

    std::size_t _takenCount = 0;
    /// A download that has failed keeps its place here.
    std::map<std::string, Ref<FileDownloader>> _running;

    SingleEvent<> _filesListDownloadCompleteEvent;
    OneTimeEvent<> _filesListDownloadFailedEvent;
};

} // namespace lunko
