#include "library/settingsandservices/download/Downloader.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/core/Error.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<Downloader>();

} // namespace

void Downloader::download(std::string fromUrl, FileHandle toFile, int retries)
{
    endTry();
    _url = std::move(fromUrl);
    _file.emplace(std::move(toFile));
    _retries = retries;
    startTry();
}

void Downloader::onDestroy()
{
    endTry();
    Object::onDestroy();
}

void Downloader::startTry()
{
    std::string path;
    try {
        path = _file->nativePath();
    } catch (const IoError& error) {
        _openFailure = error.what();
        _openFailureTimer.restart();
        return;
    }
    _writer = make<FileWriter>(std::move(path), FileStream::Mode::Write,
                               FileWriter::Handlers{.onWritten = {this, &Downloader::onWritten},
                                                    .onClosed = {this, &Downloader::onFileClosed},
                                                    .onFailure = {this, &Downloader::onTryFailed}});
    _transfer = runtime().http().send(
        {.url = _url}, {.onComplete = {this, &Downloader::onRequestFinished},
                        .onFailure = {this, [this](const HttpFailure& failure) { onTryFailed(failure.text); }},
                        .onData = {this, &Downloader::onData}});
}

void Downloader::endTry()
{
    _retryTimer.reset();
    _openFailureTimer.reset();
    destroyAndReset(_transfer);
    destroyAndReset(_writer);
}

void Downloader::onData(std::string_view bytes)
{
    LOGGER.debug("downloading...");
    _writer->write(Bytes(bytes));
    if (_writer->bytesPending() > WRITE_AHEAD_LIMIT)
        _transfer->hold(true);
}

void Downloader::onWritten()
{
    if (_transfer && _writer->bytesPending() <= WRITE_AHEAD_LIMIT)
        _transfer->hold(false);
}

void Downloader::onRequestFinished()
{
    _transfer.reset();
    _writer->close();
}

void Downloader::onFileClosed()
{
    endTry();
    _downloadCompleteEvent.invoke({DownloadEvent::DOWNLOAD_COMPLETE, _url, *_file});
}

void Downloader::onTryFailed(const std::string& reason)
{
    LOGGER.debug("Failed to download. {0}", reason);
    endTry();
    if (--_retries < 0)
        return _downloadFailedEvent.invoke({DownloadEvent::DOWNLOAD_FAILED, _url, *_file});
    LOGGER.debug("Download try number: {0}", _retries);
    _retryTimer.start();
}

} // namespace lunko
