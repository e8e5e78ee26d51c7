#pragma once

#include "library/events/SingleEvent.h"
#include "library/settingsandservices/download/IDownloadProgressTracker.h"

#include <string>

namespace lunko {

/// Compares the content on the device with what this build supports and with what the server has. The versions that an
/// instance has read stay with it; one that it has not read counts as -1. A version's major part is its thousands.
class IContentVersionManager : public virtual Object {
public:
    /// Reads the local version, so ask this first. True when there is none, or its major part is not the supported one.
    virtual bool isMajorVersionChange() = 0;
    /// Whether the fetched remote version is greater than the local one.
    virtual bool isMinorVersionChange() const = 0;
    /// Whether the local version is at least the supported one.
    virtual bool isLunkoVersionBackwardCompatible() const = 0;

    /// Fetches the server's version file beside the local one, and reads the remote version from it.
    virtual void downloadTemporaryVersionFile(const Ref<IDownloadProgressTracker>& progressTracker) = 0;
    virtual SingleEvent<>& temporaryVersionFileDownloadCompleteEvent() = 0;
    virtual SingleEvent<>& temporaryVersionFileDownloadFailedEvent() = 0;

    /// Throws IoError when the disk refuses it, as clearVersionFile does.
    virtual void clearAllLocalContent() = 0;

    /// Fetches the server's version file as the local one: the last step of a download.
    virtual void downloadVersionFile() = 0;
    virtual SingleEvent<>& downloadVersionFileCompleteEvent() = 0;
    virtual SingleEvent<>& downloadVersionFileFailedEvent() = 0;
    /// Nothing when there is none.
    virtual void clearVersionFile() = 0;

    /// The base address of this build's content, ending in "/".
    virtual std::string applicationURLForCurrentVersion() const = 0;
};

} // namespace lunko
