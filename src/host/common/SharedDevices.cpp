#include "host/common/SharedDevices.h"

#include "host/common/FileQueue.h"
#include "host/common/media/LazyMediaDecoder.h"
#include "host/common/net/CurlHttpClient.h"
#include "host/common/net/SocketConnector.h"

#include <malloc.h>

#include <csignal>

namespace lunko::host {

namespace {

/// Unpacked pictures, decoded frames and sounds come and go in buffers of megabytes. By default the allocator lets such
/// a buffer into the heap once one of its size has been freed, and the holes that they leave there make the process
/// grow for as long as it plays. A fixed threshold keeps each in pages of its own, which go back to the system.
void keepLargeBuffersApart()
{
    constexpr int LARGE_BUFFER = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BUFFER);
}

/// A write to a socket whose peer has gone fails with EPIPE, which its caller reports, instead of ending the process.
void ignoreBrokenPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

SharedDevices::SharedDevices(const DeviceOptions& options, Pace pace)
    : _device(options.device()), _extensions(options.kind, _poller), _files(std::make_unique<FileQueue>(_poller, pace)),
      _http(std::make_unique<CurlHttpClient>(_poller, pace)), _tcp(std::make_unique<SocketConnector>(_poller)),
      _media(std::make_unique<LazyMediaDecoder>())
{
    keepLargeBuffersApart();
    ignoreBrokenPipes();
}

SharedDevices::~SharedDevices() = default;

Host SharedDevices::host()
{
    return {.device = _device,
            .media = _media.get(),
            .files = _files.get(),
            .http = _http.get(),
            .tcp = _tcp.get(),
            .extensions = &_extensions};
}

void SharedDevices::settleNetwork()
{
    _poller.poll();
    _http->settle();
}

void SharedDevices::preloadMedia()
{
    _media->preload();
}

} // namespace lunko::host
