#pragma once

#include "host/common/net/Pace.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>

namespace lunko::host {

class CurlMulti;

/// One request. libcurl's callbacks only gather its news; the application hears it afterwards, event by event, and so
/// may start or cancel anything from any handler.
class CurlTransfer final : public HttpTransfer {
public:
    using RealClock = std::chrono::steady_clock;

    /// Whether the rest of a body, short of a whole piece, counts as news.
    enum class Pieces { WholeOnly, Any };

    CurlTransfer(std::shared_ptr<CurlMulti> multi, Pace pace, HttpRequest request, HttpHandlers handlers);
    ~CurlTransfer() override;

    /// Cancelled, or its outcome has been delivered.
    bool isOver() const { return _isOver; }
    RealClock::time_point lastSignOfLife() const { return _lastSignOfLife; }

    void hold(bool isHeld) override;
    /// Hands the application all that has been gathered, unless it is held.
    void deliver(Pieces pieces);

private:
    void onCreate() override;
    void onDestroy() override;

    void start();
    void setRequestOptions();
    template <class Value>
    void set(CURLoption option, Value value);

    static int onConnected(void* self, char*, char*, int, int) noexcept;
    static std::size_t onHeader(char*, std::size_t, std::size_t count, void* self) noexcept;
    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self) noexcept;
    static int onCounts(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) noexcept;
    void onDone(CURLcode code);
    void onSilence();
    void noteSignOfLife();

    int status() const;
    HttpFailure failureFor(CURLcode code) const;
    void end(std::optional<HttpFailure> failure);
    void disconnect();

    bool hasPiece(Pieces pieces) const;
    void deliverPiece();
    void deliverOutcome();
    void retire();

    std::shared_ptr<CurlMulti> _multi;
    Pace _pace;
    HttpRequest _request;
    HttpHandlers _handlers;
    bool _isStreamed;

    CURL* _curl = nullptr;
    curl_slist* _headers = nullptr;

    Bytes _gathered;
    /// How much of it has been delivered.
    std::size_t _taken = 0;
    HttpResponse _response;
    std::optional<HttpFailure> _failure;
    std::uint64_t _bytesDelivered = 0;
    std::uint64_t _bytesInAll = 0;
    curl_off_t _bytesSent = 0;

    Timer _silence;
    RealClock::time_point _lastSignOfLife;
    bool _hasStirred = false;
    bool _isPaused = false;
    bool _isHeld = false;
    bool _hasEnded = false;
    bool _isOver = false;
};

} // namespace lunko::host
