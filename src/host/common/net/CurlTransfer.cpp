/*
 * Carries one request from its checks to its outcome. libcurl's callbacks store body bytes, note
 * signs of life and record the end; delivery is a separate step that hands out the bytes in pieces
 * and then the outcome. In real time the first news since the last delivery posts that step to the
 * loop, while in virtual time the client calls it. A request ends first, which frees the libcurl
 * handle, and is over only once its outcome is delivered or it is cancelled.
 */
#include "host/common/net/CurlTransfer.h"

#include "host/common/net/CurlMulti.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>

namespace lunko::host {

namespace {

constexpr std::size_t PIECE_SIZE = 64 * 1024;
/// How much a transfer gathers before it waits for that to be delivered, which keeps memory flat on a fast line.
constexpr std::size_t GATHER_LIMIT = 2 * PIECE_SIZE;
constexpr long MAX_REDIRECTS = 10;
constexpr const char* PROTOCOLS = "http,https";

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

bool isWebAddress(const char* url)
{
    return url && (strncasecmp(url, "http://", 7) == 0 || strncasecmp(url, "https://", 8) == 0);
}

bool breaksLine(std::string_view text)
{
    // The length is given because a plain literal would stop at its null character. A null matters
    // since the texts go to libcurl as C strings, which would be cut short there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::optional<std::string> reasonToRefuse(const HttpRequest& request)
{
    if (!isWebAddress(request.url.c_str()) || breaksLine(request.url))
        return "Not an http or https address";
    for (const auto& [name, value] : request.headers) {
        if (breaksLine(name) || breaksLine(value))
            return "A header holds a line break";
    }
    return std::nullopt;
}

std::string hostsWithoutProxy()
{
    const char* configured = std::getenv("no_proxy");
    if (!configured)
        configured = std::getenv("NO_PROXY");
    const std::string others = configured ? configured : "";
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

} // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<CurlMulti> multi, Pace pace, HttpRequest request, HttpHandlers handlers)
    : _multi(std::move(multi)), _pace(pace), _request(std::move(request)), _handlers(std::move(handlers)),
      _isStreamed(_handlers.onData), _silence(IHttpClient::SILENCE_LIMIT, 1, {this, &CurlTransfer::onSilence})
{}

CurlTransfer::~CurlTransfer()
{
    disconnect();
}

void CurlTransfer::onCreate()
{
    // A refusal is only recorded here. Like any other news it is delivered later, so the caller
    // has its transfer before a handler runs.
    if (const auto reason = reasonToRefuse(_request))
        end(HttpFailure{.kind = HttpFailure::Kind::Security, .text = *reason});
    else
        start();
    noteSignOfLife();
    // Held until it retires, so a request goes on even if the application drops its reference.
    // This comes last so that a throw from the start leaves no hold behind.
    holdSelf();
}

void CurlTransfer::onDestroy()
{
    retire();
    HttpTransfer::onDestroy();
}

template <class Value>
void CurlTransfer::set(CURLoption option, Value value)
{
    // The libcurl function is variadic and cannot convert its argument, so callers must pass the
    // exact type, such as 1L for a long option.
    if (const CURLcode code = curl_easy_setopt(_curl, option, value); code != CURLE_OK)
        throw IoError(curl_easy_strerror(code));
}

void CurlTransfer::start()
{
    _curl = curl_easy_init();
    set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_QUICK_EXIT, 1L); // Cancelling does not wait for a name lookup.
    set(CURLOPT_NOSIGNAL, 1L);   // The host ignores SIGPIPE once, so each call need not guard against it.
    set(CURLOPT_PREREQFUNCTION, &onConnected);
    set(CURLOPT_PREREQDATA, this);
    set(CURLOPT_HEADERFUNCTION, &onHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &onCounts);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_BUFFERSIZE, static_cast<long>(PIECE_SIZE));
    setRequestOptions();
    // Added only when all options are set. The silence limit counts from here.
    _multi->add(_curl, {this, &CurlTransfer::onDone});
    _silence.start();
}

void CurlTransfer::setRequestOptions()
{
    using enum HttpRequest::Method;
    set(CURLOPT_URL, _request.url.c_str());
    // A DELETE with a body is set up as a POST whose method name is then replaced. The size is
    // given so that a body may contain null bytes. libcurl does not copy the body, so the request
    // must stay unchanged until the handle is cleaned up.
    if (_request.method == Post || (_request.method == Delete && !_request.body.empty())) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (_request.method == Delete)
        set(CURLOPT_CUSTOMREQUEST, "DELETE");

    // To libcurl "Name:" leaves a header out, and "Name;" sends it empty.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        std::string line = name;
        line += value.empty() ? ";" : ": " + value;
        _headers = curl_slist_append(_headers, line.c_str());
    }
    set(CURLOPT_HTTPHEADER, _headers);
}

int CurlTransfer::onConnected(void* self, char*, char*, int, int) noexcept
{
    static_cast<CurlTransfer*>(self)->noteSignOfLife();
    return CURL_PREREQFUNC_OK;
}

std::size_t CurlTransfer::onHeader(char*, std::size_t, std::size_t count, void* self) noexcept
{
    static_cast<CurlTransfer*>(self)->noteSignOfLife();
    return count;
}

std::size_t CurlTransfer::onBody(char* bytes, std::size_t, std::size_t count, void* self) noexcept
{
    CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
    // The body of an unsuccessful answer is not taken in. This aborts the transfer with a write
    // error, which failureFor turns back into the HTTP status.
    if (!isSuccess(transfer.status()))
        return CURL_WRITEFUNC_ERROR;
    // Refused bytes are not lost: libcurl keeps them and offers them again once a delivery has
    // made room and resumed the transfer.
    if (transfer._gathered.size() - transfer._taken >= GATHER_LIMIT) {
        transfer._isPaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(transfer._curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    transfer._bytesInAll = std::max<curl_off_t>(length, 0);
    if (transfer._gathered.capacity() < GATHER_LIMIT) {
        // Room for all that it may gather, at once: libcurl reads a piece at most.
        const auto due = static_cast<std::size_t>(std::max<curl_off_t>(length, 0)) - transfer._bytesDelivered;
        // For a body of 10,000 bytes that much is reserved, or the size of this piece if larger.
        // For one of 300,000 it is 196,608, the limit plus one piece, since bytes are still
        // accepted when the gathered ones are just below the limit.
        transfer._gathered.reserve(std::max(count, std::min(due, GATHER_LIMIT + PIECE_SIZE)));
    }
    transfer._gathered.append(bytes, count);
    transfer.noteSignOfLife();
    return count;
}

int CurlTransfer::onCounts(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) noexcept
{
    CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
    // libcurl also calls this when nothing moves, so only a changed count of sent bytes is a sign
    // of life.
    if (std::exchange(transfer._bytesSent, sent) != sent)
        transfer.noteSignOfLife();
    return 0;
}

void CurlTransfer::onDone(CURLcode code)
{
    // Read before the end, which frees the handle that knows the status.
    _response.status = status();
    end(code == CURLE_OK && isSuccess(_response.status) ? std::nullopt : std::optional(failureFor(code)));
    noteSignOfLife();
}

void CurlTransfer::onSilence()
{
    // News that has come but is not yet delivered means that the server was not silent. The
    // delivery below then restarts the timer.
    if (!_hasStirred)
        end(HttpFailure{.status = status(), .text = "The server has been silent for too long"});
    deliver(Pieces::Any);
}

void CurlTransfer::noteSignOfLife()
{
    _lastSignOfLife = RealClock::now();
    // The flag stays up until the next delivery, so a burst of callbacks posts one delivery and
    // not one for each.
    if (!std::exchange(_hasStirred, true) && _pace == Pace::RealTime)
        runtime().loop().post({this, [this] { deliver(Pieces::Any); }});
}

int CurlTransfer::status() const
{
    long status = 0;
    curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

HttpFailure CurlTransfer::failureFor(CURLcode code) const
{
    const int answer = status();
    // A 404 with a body ends in a write error, since onBody refuses it, and one without a body
    // ends in CURLE_OK. Both give "HTTP status 404".
    if (code == CURLE_OK || code == CURLE_WRITE_ERROR)
        return {.status = answer, .text = "HTTP status " + std::to_string(answer)};

    // A 302 that leads to an ftp address arrives here as an unsupported protocol with status 302,
    // and counts as a security failure rather than an input/output one.
    const bool isRedirectRefused = code == CURLE_UNSUPPORTED_PROTOCOL && answer >= 300 && answer < 400;
    const bool isRefused = isRedirectRefused || code == CURLE_PEER_FAILED_VERIFICATION;
    return {.kind = isRefused ? HttpFailure::Kind::Security : HttpFailure::Kind::Io,
            .status = answer,
            .text = curl_easy_strerror(code)};
}

void CurlTransfer::end(std::optional<HttpFailure> failure)
{
    // Only records the outcome and frees the connection. Gathered bytes stay, to be delivered
    // before the outcome.
    _failure = std::move(failure);
    _hasEnded = true;
    _silence.stop();
    disconnect();
}

void CurlTransfer::disconnect()
{
    // Each member is emptied as it is released, so this may run again. The handle must leave the
    // multi handle before it is cleaned up, and the headers must outlast it.
    if (const auto multi = std::exchange(_multi, nullptr))
        multi->remove(_curl);
    curl_easy_cleanup(std::exchange(_curl, nullptr));
    curl_slist_free_all(std::exchange(_headers, nullptr));
}

void CurlTransfer::deliver(Pieces pieces)
{
    // A handler may drop the last other reference, and this object is still used after the
    // handlers return.
    const Ref<CurlTransfer> self = refTo(this);
    EventLoop& loop = runtime().loop();
    if (std::exchange(_hasStirred, false) && !_hasEnded)
        _silence.restart();
    // The conditions are checked anew for each piece, because a handler may cancel or hold the
    // transfer.
    while (!_isOver && !_isHeld && hasPiece(pieces))
        loop.dispatch([this] { deliverPiece(); });
    _gathered.erase(0, std::exchange(_taken, 0));
    // A held transfer keeps its pause flag too, so the delivery that follows its release resumes
    // libcurl.
    if (_isHeld)
        return;
    // With the request ended, the loop above has left no bytes behind, so the outcome comes after
    // the whole body.
    if (_hasEnded && !_isOver)
        loop.dispatch([this] { deliverOutcome(); });
    else if (!_isOver && std::exchange(_isPaused, false))
        curl_easy_pause(_curl, CURLPAUSE_CONT);
}

void CurlTransfer::hold(bool isHeld)
{
    // Only a change from held to released posts a delivery. It is posted so that no handler runs
    // inside this call.
    if (std::exchange(_isHeld, isHeld) && !isHeld && !_isOver)
        runtime().loop().post({this, [this] { deliver(Pieces::Any); }});
}

bool CurlTransfer::hasPiece(Pieces pieces) const
{
    // Of 100,000 gathered bytes, WholeOnly yields one piece of 65,536. The other 34,464 wait for
    // more, or go out as a shorter last piece once the request has ended.
    return _gathered.size() - _taken >= (pieces == Pieces::Any || _hasEnded ? 1 : PIECE_SIZE);
}

void CurlTransfer::deliverPiece()
{
    // A view of the gathered bytes, which libcurl adds to only from within the loop's look at the sockets.
    const std::string_view piece = std::string_view(_gathered).substr(_taken, PIECE_SIZE);
    _taken += piece.size();
    _bytesDelivered += piece.size();
    try {
        if (_isStreamed)
            _handlers.onData(piece);
        else
            _response.body += piece;
    } catch (...) {
        // With a piece lost, the rest must not pass for the whole.
        _gathered.clear();
        _taken = 0;
        // Once the request has ended the handle is gone, and the status is the one that onDone
        // stored.
        end(HttpFailure{.status = _curl ? status() : _response.status, .text = "The answer could not be taken in"});
        throw;
    }
    _handlers.onProgress(_bytesDelivered, _bytesInAll);
}

void CurlTransfer::deliverOutcome()
{
    // Copied first, since retiring empties the handlers. Retiring before the call lets the
    // application find the transfer over and its connection freed when it hears the outcome.
    const HttpHandlers handlers = _handlers;
    const HttpResponse response = std::move(_response);
    retire();
    if (_failure)
        handlers.onFailure(*_failure);
    else
        handlers.onComplete(response);
}

void CurlTransfer::retire()
{
    _isOver = true;
    _handlers = {};
    _silence.stop();
    // The request is emptied only after this, as libcurl reads the body from it.
    disconnect();
    _request = {};
    releaseSelf();
}

} // namespace lunko::host
