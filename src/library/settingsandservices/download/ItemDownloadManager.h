#pragma once

#include "library/settingsandservices/download/ContentItem.h"
#include "library/settingsandservices/download/DownloadStep.h"
#include "library/settingsandservices/download/FileListDownloader.h"

#include <functional>

namespace lunko {

/// One directory on the device and its counterpart on the server, each ending in "/".
struct ContentDirectory {
    std::string path;
    std::string url;
};

struct FileList {
    ContentDirectory directory;
    std::vector<std::string> fileNames;
};

/// What the download of a story, a game and a language module share: one item at a time, first its metadata file,
/// later its files, list after list. Each kind gives these operations the names that its phase calls, and says how its
/// metadata file reads and what a new version replaces.
class ItemDownloadManager : public virtual Object {
protected:
    ItemDownloadManager(Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader,
                        Ref<IFileManager> fileManager, LoggerProxy logger);

    void onDestroy() override;

    /// Fetches the item's metadata file into its directory and hands it to `onDownloaded`. The tracker is kept for the
    /// item's files.
    void downloadMetaData(const ContentDirectory& directory, const std::string& metadataFileName,
                          std::weak_ptr<IDownloadProgressTracker> progressTracker,
                          std::function<void(const FileHandle&)> onDownloaded);
    /// Fetches the files that are missing.
    void download(const std::vector<FileList>& lists);
    /// Deletes the version that is on the device, then downloads.
    void downloadNewVersion(const std::string& name, const std::function<void()>& deleteOldVersion,
                            const std::vector<FileList>& lists);

    SingleEvent<>& downloadCompleteEvent() { return _downloadCompleteEvent; }
    /// The metadata file or one of the files could not be had. Once for each request.
    SingleEvent<>& downloadFailedEvent() { return _downloadFailedEvent; }
    /// Stops the files that are still arriving after a failure.
    void cancel() { _fileListDownloader->cancel(); }

    /// Runs a step that a bad document or a full disk can fail, and reports its failure.
    bool passes(auto step)
    {
        if (tryStep(_logger, step))
            return true;
        _downloadFailedEvent.invoke();
        return false;
    }

    virtual std::string_view completeMessage() const { return "Download all files complete."; }

    IFileManager& fileManager() const { return *_fileManager; }

private:
    void downloadNextList();

    Ref<IFileListDownloader> _fileListDownloader;
    Ref<IFileDownloader> _fileDownloader;
    Ref<IFileManager> _fileManager;
    LoggerProxy _logger;

    std::vector<FileList> _lists;
    std::size_t _nextList = 0;
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;

    SingleEvent<> _downloadCompleteEvent;
    SingleEvent<> _downloadFailedEvent;
};

} // namespace lunko
