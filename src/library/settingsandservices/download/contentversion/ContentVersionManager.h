/*
 * Holds three version numbers, the supported one fixed at construction, the local and the remote
 * filled in by reading files, and answers the version questions by comparing them.
 * `isMajorVersionChange` has to run before the other two questions, as it alone reads the local
 * number; a fetch has to succeed before the remote one means anything.
 */
#pragma once

#include "library/settingsandservices/download/FileDownloader.h"
#include "library/settingsandservices/download/contentversion/IContentVersionManager.h"

namespace lunko {

// Read once, in the manager's constructor, so a later change of an answer has no effect on that
// manager.
class IContentVersionSettings : public virtual Object {
public:
    /// The directory of all content, relative to the storage root, ending in "/".
    virtual std::string contentRelativePath() const = 0;
    /// "{0}" takes the major version.
    virtual std::string baseURLTemplate() const = 0;
    // The thousands are the major part that goes into the address: 4012 gives 4.
    virtual int supportedContentVersion() const = 0;
};

/// The local version file is the content's commit mark: it is there, and whole, only when a download has finished.
class ContentVersionManager final : public IContentVersionManager {
public:
    static constexpr const char* VERSION_FILE_NAME = "version";
    static constexpr const char* VERSION_FILE_NAME_WITH_EXTENSION = "version.json";
    // Lower than version 0, which a file without a version number gets, so even that counts as
    // newer than none.
    static constexpr int NO_VERSION = -1;

    ContentVersionManager(const Ref<IContentVersionSettings>& settings, Ref<IFileManager> fileManager,
                          Ref<IFileDownloader> fileDownloader);

    bool isMajorVersionChange() override;
    bool isMinorVersionChange() const override { return _remoteVersion > _localVersion; }
    // With 3005 supported, a local 3004 is too old, and 3005 or 4001 passes.
    bool isLunkoVersionBackwardCompatible() const override { return _supportedVersion <= _localVersion; }

    void downloadTemporaryVersionFile(const Ref<IDownloadProgressTracker>& progressTracker) override;
    SingleEvent<>& temporaryVersionFileDownloadCompleteEvent() override { return _temporaryCompleteEvent; }
    SingleEvent<>& temporaryVersionFileDownloadFailedEvent() override { return _temporaryFailedEvent; }

    void clearAllLocalContent() override;

    void downloadVersionFile() override;
    SingleEvent<>& downloadVersionFileCompleteEvent() override { return _finalCompleteEvent; }
    SingleEvent<>& downloadVersionFileFailedEvent() override { return _finalFailedEvent; }
    void clearVersionFile() override;

    std::string applicationURLForCurrentVersion() const override { return _applicationUrl; }

private:
    void onDestroy() override;

    FileHandle localFile() const;
    void fetchRemoteFile(int retries, Handler<const FileHandle&> onFetched, SingleEvent<>& failedEvent);
    void onTemporaryFileFetched(const FileHandle& file);
    void onFinalFileFetched(const FileHandle& file);

    Ref<IFileManager> _fileManager;
    Ref<IFileDownloader> _fileDownloader;
    std::string _root;
    int _supportedVersion;
    std::string _applicationUrl;
    // Set by `isMajorVersionChange` alone: saving or clearing the local file leaves it as it was.
    int _localVersion = NO_VERSION;
    int _remoteVersion = NO_VERSION;

    SingleEvent<> _temporaryCompleteEvent;
    SingleEvent<> _temporaryFailedEvent;
    SingleEvent<> _finalCompleteEvent;
    SingleEvent<> _finalFailedEvent;
};

} // namespace lunko
