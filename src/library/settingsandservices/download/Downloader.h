#pragma once

#include "library/events/GpuContextSingleEvent.h"
#include "library/util/manager/File.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Http.h"
#include "runtime/storage/FileWriter.h"

namespace lunko {

struct DownloadEvent {
    static constexpr std::string_view DOWNLOAD_COMPLETE = "DownloadComplete";
    static constexpr std::string_view DOWNLOAD_FAILED = "DownloadFailed";

    std::string_view type;
    std::string url;
    FileHandle file;
};

/// Fetches one address into one file, handing the bytes to the file writer as they arrive; the answer waits while the
/// writer is far behind. Every try rewrites the file from its start. The download is complete once the file is closed.
/// A result never comes within `download`, and one of the background is held until the application can draw again.
class Downloader final : public virtual Object {
public:
    static constexpr int DOWNLOAD_TRIES_NUMBER = 3;
    static constexpr Milliseconds TIMER_TICK_INTERVAL_MILLISEC = 3000;
    /// How far the writer may fall behind the answer, which keeps memory flat on a slow disk.
    static constexpr std::size_t WRITE_AHEAD_LIMIT = 512 * 1024;

    /// Makes at most `retries` + 1 requests, and gives up a download that is under way.
    void download(std::string fromUrl, FileHandle toFile, int retries);

    SingleEvent<const DownloadEvent&>& downloadCompleteEvent() { return _downloadCompleteEvent; }
    SingleEvent<const DownloadEvent&>& downloadFailedEvent() { return _downloadFailedEvent; }

private:
    void onDestroy() override;

    void startTry();
    void endTry();
    void onData(std::string_view bytes);
    void onWritten();
    void onRequestFinished();
    void onFileClosed();
    void onTryFailed(const std::string& reason);

    std::string _url;
    std::optional<FileHandle> _file;
    int _retries = 0;

    Ref<FileWriter> _writer;
    Ref<HttpTransfer> _transfer;
    Timer _retryTimer{TIMER_TICK_INTERVAL_MILLISEC, 1, {this, &Downloader::startTry}};
    Timer _openFailureTimer{0, 1, {this, [this] { onTryFailed(_openFailure); }}};
    std::string _openFailure;

    // A result that was dropped would leave the download waiting for ever.
    GpuContextSingleEvent<const DownloadEvent&> _downloadCompleteEvent{OnFurtherDeactivation::Keep};
    GpuContextSingleEvent<const DownloadEvent&> _downloadFailedEvent{OnFurtherDeactivation::Keep};
};

} // namespace lunko
