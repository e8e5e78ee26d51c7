/*
 * Reads the version numbers of the local and the fetched version file, and writes the local one as
 * the last act of a download. Both fetches go through `fetchRemoteFile` and share one file
 * downloader, so they must not overlap. The temporary fetch just reads the remote version; the
 * final one also syncs the content directory on the file queue and then saves the fetched text as
 * the local file. Clearing goes the other way and removes the local file first.
 */
#include "library/settingsandservices/download/contentversion/ContentVersionManager.h"

#include "library/settingsandservices/download/DoneFile.h"
#include "library/settingsandservices/download/DownloadStep.h"
#include "library/util/Ensure.h"
#include "library/util/JsonFile.h"
#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/storage/FileQueue.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<ContentVersionManager>();

// The fetched file has the same name as the local one, so a directory of its own keeps a fetch
// from overwriting the commit mark.
constexpr const char* REMOTE_DIRECTORY = "remoteVersion/";
constexpr const char* VERSION_KEY = "contentversion";
constexpr int TEMPORARY_FILE_RETRIES = 0;
constexpr int FINAL_FILE_RETRIES = 1;

// Version 12034 gives 12, and 999 gives 0.
int majorOf(int version)
{
    return version / 1000;
}

// A null document counts as no version, an object without the key as version 0; any other kind of
// document fails the check and so the caller's `tryStep`.
int readVersion(const FileHandle& file)
{
    const nlohmann::json document = readJsonFile(file);
    if (document.is_null())
        return ContentVersionManager::NO_VERSION;
    Ensure::isTrue(document.is_object(), file.path + " is not a version file");
    return document.contains(VERSION_KEY) ? wholeNumberOf(document[VERSION_KEY]) : 0;
}

} // namespace

// `_applicationUrl` is built from `_supportedVersion`, which is therefore declared, and so
// initialised, before it.
ContentVersionManager::ContentVersionManager(const Ref<IContentVersionSettings>& settings,
                                             Ref<IFileManager> fileManager, Ref<IFileDownloader> fileDownloader)
    : _fileManager(std::move(fileManager)), _fileDownloader(std::move(fileDownloader)),
      _root(settings->contentRelativePath()), _supportedVersion(settings->supportedContentVersion()),
      _applicationUrl(substitute(settings->baseURLTemplate(), majorOf(_supportedVersion)))
{}

bool ContentVersionManager::isMajorVersionChange()
{
    const FileHandle file = localFile();
    // A file that cannot be read counts as none, so the answer is true. With 3005 supported, a
    // local 3001 gives false and 2999 gives true.
    if (file.exists() && !tryStep(LOGGER, [&] { _localVersion = readVersion(file); }))
        _localVersion = NO_VERSION;
    return _localVersion == NO_VERSION || majorOf(_localVersion) != majorOf(_supportedVersion);
}

void ContentVersionManager::downloadTemporaryVersionFile(const Ref<IDownloadProgressTracker>&)
{
    fetchRemoteFile(TEMPORARY_FILE_RETRIES, {this, &ContentVersionManager::onTemporaryFileFetched},
                    _temporaryFailedEvent);
}

void ContentVersionManager::downloadVersionFile()
{
    fetchRemoteFile(FINAL_FILE_RETRIES, {this, &ContentVersionManager::onFinalFileFetched}, _finalFailedEvent);
}

void ContentVersionManager::clearAllLocalContent()
{
    // Should the deletion be broken off, what is left must not pass for complete content.
    clearVersionFile();
    _fileManager->deleteDirectory(_root);
}

void ContentVersionManager::clearVersionFile()
{
    if (const FileHandle file = localFile(); file.exists())
        file.storage.removeFile(file.path);
}

void ContentVersionManager::onDestroy()
{
    _fileDownloader->destroy();
    Object::onDestroy();
}

FileHandle ContentVersionManager::localFile() const
{
    return _fileManager->resolvePath(_root + VERSION_FILE_NAME_WITH_EXTENSION);
}

void ContentVersionManager::fetchRemoteFile(int retries, Handler<const FileHandle&> onFetched,
                                            SingleEvent<>& failedEvent)
{
    // Both handlers are replaced on each fetch, since the two kinds use the same downloader.
    // `failedEvent` is kept by reference and has to be a member, as it is raised after this
    // returns.
    _fileDownloader->downloadCompleteEvent().set(std::move(onFetched));
    _fileDownloader->failedDownloadEvent().set({this, [&failedEvent] { failedEvent.invoke(); }});
    _fileDownloader->startFileDownload(VERSION_FILE_NAME_WITH_EXTENSION, _applicationUrl, _root + REMOTE_DIRECTORY,
                                       retries, *_fileManager);
}

void ContentVersionManager::onTemporaryFileFetched(const FileHandle& file)
{
    const bool isRead = tryStep(LOGGER, [&] { _remoteVersion = readVersion(file); });
    (isRead ? _temporaryCompleteEvent : _temporaryFailedEvent).invoke();
}

void ContentVersionManager::onFinalFileFetched(const FileHandle& file)
{
    std::string version;
    if (!tryStep(LOGGER, [&] {
            // Parsing comes first, so that a text that is not a version does not become the local
            // file.
            _remoteVersion = readVersion(file);
            version = file.storage.read(file.path);
        }))
        return _finalFailedEvent.invoke();
    // Until all that the download wrote is on the disk, a loss of power could leave a version file that vouches for
    // files that are empty or cut short. A file that could not be synced loses its DoneFile, so that the retry fetches
    // it again rather than trusting a later sync.
    const FileHandle content = _fileManager->resolvePath(_root);
    // Shared by the queued job, which fills it, and the handler, which reads it after this method
    // has returned.
    const auto unsynced = std::make_shared<std::vector<std::string>>();
    runtime().files().run([content, unsynced] { content.storage.syncDirectory(content.path, *unsynced); },
                          {this, [this, version, unsynced](const IFileQueue::Outcome& failure) {
                               for (const std::string& file : *unsynced) {
                                   LOGGER.warning("{0} could not be synced, and loses its DoneFile", file);
                                   // One DoneFile that cannot be removed must not keep the others
                                   // from being removed.
                                   std::ignore = tryStep(LOGGER, [&] { DoneFile::remove(*_fileManager, file); });
                               }
                               const bool isInPlace = tryStep(LOGGER, [&] {
                                   // Thrown inside the step so that a failed sync skips the save
                                   // and ends in the failed event.
                                   if (failure)
                                       throw IoError(*failure);
                                   const FileHandle local = localFile();
                                   local.storage.save(local.path, version);
                               });
                               (isInPlace ? _finalCompleteEvent : _finalFailedEvent).invoke();
                           }});
}

} // namespace lunko
