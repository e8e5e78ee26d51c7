#pragma once

#include "host/common/net/Pace.h"
#include "runtime/net/Http.h"

#include <memory>
#include <vector>

namespace lunko::host {

class CurlMulti;
class CurlTransfer;
class IoPoller;

/// HTTP through libcurl, which is not set up before the first request.
class CurlHttpClient final : public IHttpClient {
public:
    CurlHttpClient(IoPoller& poller, Pace pace) : _poller(poller), _pace(pace) {}

    Ref<HttpTransfer> send(HttpRequest request, HttpHandlers handlers) override;

    /// In virtual time: sees each request through, oldest first, until it is over or has been silent for a real
    /// second. Requests that are made meanwhile wait for the next call, so that time passes between retries.
    void settle();

private:
    void seeThrough(CurlTransfer& transfer);

    IoPoller& _poller;
    Pace _pace;
    std::shared_ptr<CurlMulti> _multi;
    std::vector<std::weak_ptr<CurlTransfer>> _unsettled;
};

} // namespace lunko::host
