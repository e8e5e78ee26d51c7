#include "host/common/SharedDevices.h"

#include "host/common/media/LazyMediaDecoder.h"
#include "host/common/net/CurlHttpClient.h"
#include "host/common/net/SocketConnector.h"

namespace lunko::host {

SharedDevices::SharedDevices(const DeviceOptions& options, Pace pace)
    : _device(options.device()), _extensions(options.kind, _poller),
      _http(std::make_unique<CurlHttpClient>(_poller, pace)), _tcp(std::make_unique<SocketConnector>(_poller)),
      _media(std::make_unique<LazyMediaDecoder>())
{}

SharedDevices::~SharedDevices() = default;

Host SharedDevices::host()
{
    return {
        .device = _device, .media = _media.get(), .http = _http.get(), .tcp = _tcp.get(), .extensions = &_extensions};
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
