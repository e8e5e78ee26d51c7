#pragma once

#include "library/events/SingleEvent.h"
#include "library/settingsandservices/download/IDownloadProgressTracker.h"

#include <string>

namespace lunko {

/// Runs a content download in two halves: parsing learns what must be fetched, and downloading fetches it. Either may
/// be started again after a failure; it retries nothing by itself. Destroying it cancels what is under way.
class IAssetsDownloadManager : public virtual Object {
public:
    /// The tracker hears of every file of the downloading half. It is not held, so it may be the manager's owner.
    virtual void startParsing(const Ref<IDownloadProgressTracker>& progressTracker) = 0;
    /// With the number of files to download. Answer it with `startDownloading`.
    virtual SingleEvent<int>& assetsParsingCompleteEvent() = 0;
    /// One of the three lists failed. Retry with `startParsing`.
    virtual SingleEvent<>& metadataDownloadFailed() = 0;

    /// After a parse that was broken off, this parses again instead, and so leads to `assetsParsingCompleteEvent`.
    virtual void startDownloading() = 0;
    virtual SingleEvent<>& assetsDownloadCompleteEvent() = 0;
    /// With "Story", "Game", "Language" or "downloadVersion". Retry with `startDownloading`.
    virtual SingleEvent<const std::string&>& assetsDownloadFailedEvent() = 0;
};

} // namespace lunko
