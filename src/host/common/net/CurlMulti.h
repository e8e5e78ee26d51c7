#pragma once

#include "host/common/Descriptor.h"
#include "host/common/IoPoller.h"

#include <curl/curl.h>

#include <map>

namespace lunko::host {

/// Moves libcurl's transfers on whenever the poller finds one of their sockets ready.
class CurlMulti : private Owner {
public:
    explicit CurlMulti(IoPoller& poller);
    ~CurlMulti();

    /// Starts the transfer, never inside this call. It stays here, done or not, until it is removed.
    void add(CURL* transfer, Handler<CURLcode> onDone);
    void remove(CURL* transfer);

private:
    static int onSocketChange(CURL*, curl_socket_t socket, int interest, void* self, void*) noexcept;
    static int onTimeoutChange(CURLM*, long milliseconds, void* self) noexcept;

    void onTimeout();
    void act(curl_socket_t socket, int events);

    IoPoller& _poller;
    Descriptor _timer;
    CURLM* _multi = nullptr;
    std::map<CURL*, Handler<CURLcode>> _transfers;
};

} // namespace lunko::host
