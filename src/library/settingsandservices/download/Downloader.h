#pragma once

#include "library/events/GpuContextSingleEvent.h"
#include "library/util/manager/File.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Http.h"

namespace lunko {

struct DownloadEvent {
    static constexpr std::string_view DOWNLOAD_COMPLETE = "DownloadComplete";
    static constexpr std::string_view DOWNLOAD_FAILED = "DownloadFailed";

    std::string_view type;
    std::string url;
    FileHandle file;
};

/// Fetches one address into one file, writing the bytes as they arrive. Every try rewrites the file from its start. A
/// result never comes within `download`, and one of the background is held until the application can draw again.
class Downloader final : public virtual Object {
public:
    static constexpr int DOWNLOAD_TRIES_NUMBER = 3;
    static constexpr Milliseconds TIMER_TICK_INTERVAL_MILLISEC = 3000;

    /// Makes at most `retries` + 1 requests, and gives up a download that is under way.
    void download(std::string fromUrl, FileHandle toFile, int retries);

    SingleEvent<const DownloadEvent&>& downloadCompleteEvent() { return _downloadCompleteEvent; }
    SingleEvent<const DownloadEvent&>& downloadFailedEvent() { return _downloadFailedEvent; }

private:
    void onDestroy() override;

    void startTry();
    void endTry();
    void onData(std::string_view bytes);
    void onRequestFinished();
    void onTryFailed(const std::string& reason);

    std::string _url;
    std::optional<FileHandle> _file;
    int _retries = 0;

    std::optional<FileStream> _stream;
    Ref<HttpTransfer> _transfer;
    Timer _retryTimer{TIMER_TICK_INTERVAL_MILLISEC, 1, {this, &Downloader::startTry}};
    Timer _openFailureTimer{0, 1, {this, [this] { onTryFailed(_openFailure); }}};
    std::string _openFailure;

    // A result that was dropped would leave the download waiting for ever.
    GpuContextSingleEvent<const DownloadEvent&> _downloadCompleteEvent{OnFurtherDeactivation::Keep};
    GpuContextSingleEvent<const DownloadEvent&> _downloadFailedEvent{OnFurtherDeactivation::Keep};
};

} // namespace lunko
