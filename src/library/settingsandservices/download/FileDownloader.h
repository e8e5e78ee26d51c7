#pragma once

#include "library/events/SingleEvent.h"
#include "library/util/manager/FileManager.h"

namespace lunko {

class Downloader;
struct DownloadEvent;

/// Fetches one named file at a time from a directory of the server into a directory of the storage. Destroying it
/// cancels the download.
class IFileDownloader : public virtual Object {
public:
    /// The name is a plain one; `fileURL` and `filePath` are the two directories, each ending in "/".
    virtual void startFileDownload(const std::string& fileName, const std::string& fileURL, const std::string& filePath,
                                   int retries, IFileManager& fileManager) = 0;
    /// The last retry has failed.
    virtual SingleEvent<>& failedDownloadEvent() = 0;
    virtual SingleEvent<const FileHandle&>& downloadCompleteEvent() = 0;
};

class FileDownloader final : public IFileDownloader {
public:
    FileDownloader();

    void startFileDownload(const std::string& fileName, const std::string& fileURL, const std::string& filePath,
                           int retries, IFileManager& fileManager) override;
    SingleEvent<>& failedDownloadEvent() override { return _failedDownloadEvent; }
    SingleEvent<const FileHandle&>& downloadCompleteEvent() override { return _downloadCompleteEvent; }

private:
    void onDestroy() override;

    void onComplete(const DownloadEvent& event);
    void onFailed(const DownloadEvent& event);

    Ref<Downloader> _downloader;
    std::string _fileName;
    SingleEvent<> _failedDownloadEvent;
    SingleEvent<const FileHandle&> _downloadCompleteEvent;
};

} // namespace lunko
