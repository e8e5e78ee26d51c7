#pragma once

#include "library/settingsandservices/download/ContentItem.h"
#include "library/settingsandservices/download/FileListDownloader.h"
#include "library/settingsandservices/logging/LogManager.h"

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

/// All that an item's metadata file asks for in the current language, in the order of download.
struct ItemFiles {
    ContentItem item;
    std::vector<FileList> lists;

    /// A name counts as often as it is listed.
    int fileCount() const;
};

/// Downloads stories, games or language modules, one item at a time: first its metadata file, later its files.
class IItemDownloadManager : public virtual Object {
public:
    virtual void downloadMetaData(const ContentItem& item) = 0;
    /// With none for an item that is to be passed over.
    virtual SingleEvent<std::optional<ItemFiles>>& metaDataCompleteEvent() = 0;

    /// Fetches the files that are missing.
    virtual void download(const ItemFiles& files, std::weak_ptr<IDownloadProgressTracker> progressTracker) = 0;
    /// Deletes the version that is on the device, then downloads.
    virtual void startDownloadActionsForNewVersion(const ItemFiles& files,
                                                   std::weak_ptr<IDownloadProgressTracker> progressTracker) = 0;
    virtual SingleEvent<>& downloadCompleteEvent() = 0;

    /// The metadata file or one of the files could not be had. Once for each request.
    virtual SingleEvent<>& downloadFailedEvent() = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

/// What the three kinds of item share. A kind says where an item lies, how its metadata file reads, and what a new
/// version replaces.
class ItemDownloadManager : public virtual IItemDownloadManager {
public:
    void downloadMetaData(const ContentItem& item) override;
    SingleEvent<std::optional<ItemFiles>>& metaDataCompleteEvent() override { return _metaDataCompleteEvent; }

    void download(const ItemFiles& files, std::weak_ptr<IDownloadProgressTracker> progressTracker) override;
    void startDownloadActionsForNewVersion(const ItemFiles& files,
                                           std::weak_ptr<IDownloadProgressTracker> progressTracker) override;
    SingleEvent<>& downloadCompleteEvent() override { return _downloadCompleteEvent; }

    SingleEvent<>& downloadFailedEvent() override { return _downloadFailedEvent; }
    void cancel() override { _fileListDownloader->cancel(); }

protected:
    ItemDownloadManager(Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader,
                        Ref<IFileManager> fileManager, LoggerProxy logger);

    void onDestroy() override;

    virtual ContentDirectory directoryOf(const std::string& name) const = 0;
    virtual std::string metadataFileName() const = 0;
    /// None passes the item over, and an Error fails it.
    virtual std::optional<std::vector<FileList>> readMetadata(const std::string& name,
                                                              const FileHandle& file) const = 0;
    /// The item's whole directory, unless a kind says otherwise.
    virtual void deleteOldVersion(const ItemFiles& files);
    virtual std::string_view completeMessage() const { return "Download all files complete."; }

    IFileManager& fileManager() const { return *_fileManager; }

private:
    void onMetaDataDownloaded(const ContentItem& item, const FileHandle& file);
    void downloadNextList();

    Ref<IFileListDownloader> _fileListDownloader;
    Ref<IFileDownloader> _fileDownloader;
    Ref<IFileManager> _fileManager;
    LoggerProxy _logger;

    std::vector<FileList> _lists;
    std::size_t _nextList = 0;
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;

    SingleEvent<std::optional<ItemFiles>> _metaDataCompleteEvent;
    SingleEvent<> _downloadCompleteEvent;
    SingleEvent<> _downloadFailedEvent;
};

} // namespace lunko
