/*
 * Drives libcurl's socket interface from the host's poller. libcurl names the sockets it cares
 * about and the time it wants to be woken; the first become watches, the second a timerfd that is
 * watched as well. Either kind of wake-up leads to one action on the multi handle, after which
 * finished transfers are reported to their handlers.
 */
#include "host/common/net/CurlMulti.h"

#include "runtime/core/Error.h"

#include <sys/timerfd.h>
#include <unistd.h>

namespace lunko::host {

CurlMulti::CurlMulti(IoPoller& poller)
    : _poller(poller), _timer(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    // Global set-up runs once in the process, and its result is kept: if it failed, each later
    // construction throws too.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK || !_timer || !(_multi = curl_multi_init()))
        throw IoError("Cannot set up HTTP");
    curl_multi_setopt(_multi, CURLMOPT_SOCKETFUNCTION, &onSocketChange);
    curl_multi_setopt(_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(_multi, CURLMOPT_TIMERFUNCTION, &onTimeoutChange);
    curl_multi_setopt(_multi, CURLMOPT_TIMERDATA, this);
    _poller.watch(_timer.get(), {.read = true}, Handler<IoPoller::Readiness>(this, [this] { onTimeout(); }));
}

CurlMulti::~CurlMulti()
{
    // libcurl may still call back about its sockets while it cleans up, so this runs while the
    // poller and the timer are in place.
    curl_multi_cleanup(_multi);
    _poller.forget(_timer.get());
}

void CurlMulti::add(CURL* transfer, Handler<CURLcode> onDone)
{
    if (const CURLMcode code = curl_multi_add_handle(_multi, transfer); code != CURLM_OK)
        throw IoError(curl_multi_strerror(code));
    _transfers[transfer] = std::move(onDone);
}

void CurlMulti::remove(CURL* transfer)
{
    // Only a transfer that is still listed is taken out, so removing one twice, or one that was
    // never added, does nothing.
    if (_transfers.erase(transfer) > 0)
        curl_multi_remove_handle(_multi, transfer);
}

int CurlMulti::onSocketChange(CURL*, curl_socket_t socket, int interest, void* self, void*) noexcept
{
    auto* multi = static_cast<CurlMulti*>(self);
    if (interest == CURL_POLL_REMOVE) {
        multi->_poller.forget(socket);
        return 0;
    }
    const auto onReady = [multi, socket](IoPoller::Readiness ready) {
        multi->act(socket, (ready.read ? CURL_CSELECT_IN : 0) | (ready.write ? CURL_CSELECT_OUT : 0));
    };
    try {
        multi->_poller.watch(socket, {.read = (interest & CURL_POLL_IN) != 0, .write = (interest & CURL_POLL_OUT) != 0},
                             Handler<IoPoller::Readiness>(multi, onReady));
    } catch (const IoError&) {
        // Reporting it would abort every transfer. Unwatched, this one alone fails, by its silence.
    }
    return 0;
}

int CurlMulti::onTimeoutChange(CURLM*, long milliseconds, void* self) noexcept
{
    // A time of nought switches the timer off, so "at once" is a nanosecond.
    itimerspec timeout{};
    // 1500 ms becomes 1 s and 500,000,001 ns, and 0 becomes 1 ns. With -1, libcurl's sign for no
    // timeout, the value stays zero and the timer is switched off.
    if (milliseconds >= 0)
        timeout.it_value = {.tv_sec = milliseconds / 1000, .tv_nsec = milliseconds % 1000 * 1'000'000 + 1};
    return timerfd_settime(static_cast<CurlMulti*>(self)->_timer.get(), 0, &timeout, nullptr);
}

void CurlMulti::onTimeout()
{
    // Reading also clears the timer's readiness. If the timer was set anew since it fired, there
    // is nothing to read and nothing is due yet.
    if (std::uint64_t expirations = 0; read(_timer.get(), &expirations, sizeof expirations) <= 0)
        return;
    act(CURL_SOCKET_TIMEOUT, 0);

    // libcurl rounds its waits down, and does not ask again for one that it was woken from too early.
    long remaining = -1;
    curl_multi_timeout(_multi, &remaining);
    onTimeoutChange(_multi, remaining, this);
}

void CurlMulti::act(curl_socket_t socket, int events)
{
    int count = 0;
    curl_multi_socket_action(_multi, socket, events, &count);
    // Finished transfers are announced only in this queue, so it is emptied after each action,
    // whether a socket or the timer led to it.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        if (message->msg == CURLMSG_DONE)
            _transfers.at(message->easy_handle)(message->data.result);
    }
}

} // namespace lunko::host
