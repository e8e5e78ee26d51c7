/*
 * Sends requests through one shared libcurl driver, created with the first of them. In real time
 * the transfers then deliver by themselves. In virtual time they are also listed here weakly, and
 * a settle polls the sockets on their behalf and tells them when to deliver.
 */
#include "host/common/net/CurlHttpClient.h"

#include "host/common/net/CurlMulti.h"
#include "host/common/net/CurlTransfer.h"

namespace lunko::host {

namespace {

constexpr std::chrono::seconds PATIENCE{1};

} // namespace

Ref<HttpTransfer> CurlHttpClient::send(HttpRequest request, HttpHandlers handlers)
{
    if (!_multi)
        _multi = std::make_shared<CurlMulti>(_poller);
    const Ref<CurlTransfer> transfer = make<CurlTransfer>(_multi, _pace, std::move(request), std::move(handlers));
    if (_pace == Pace::VirtualTime)
        _unsettled.push_back(transfer);
    return transfer;
}

void CurlHttpClient::settle()
{
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the list may grow meanwhile.
    for (std::size_t i = 0, count = _unsettled.size(); i < count; ++i) {
        // The reference keeps the transfer alive while its handlers run. An entry that nobody
        // holds any more is passed over.
        if (const Ref<CurlTransfer> transfer = _unsettled[i].lock())
            seeThrough(*transfer);
    }
    std::erase_if(_unsettled, [](const std::weak_ptr<CurlTransfer>& entry) {
        const Ref<CurlTransfer> transfer = entry.lock();
        return !transfer || transfer->isOver();
    });
}

void CurlHttpClient::seeThrough(CurlTransfer& transfer)
{
    transfer.deliver(CurlTransfer::Pieces::WholeOnly);
    while (!transfer.isOver()) {
        // The sockets are looked at once more before giving up: the second may have gone by in this process.
        const auto patienceLeft = transfer.lastSignOfLife() + PATIENCE - CurlTransfer::RealClock::now();
        // Last heard of 300 ms ago, it may wait up to 700 ms more. After 1200 ms the wait is 0,
        // which is a last look without blocking.
        const Milliseconds wait = std::max(std::chrono::duration<double, std::milli>(patienceLeft).count(), 0.0);
        if (!_poller.poll(wait) && wait == 0)
            return transfer.deliver(CurlTransfer::Pieces::Any);
        transfer.deliver(CurlTransfer::Pieces::WholeOnly);
    }
}

} // namespace lunko::host
