#pragma once

#include "runtime/core/Handler.h"
#include "runtime/core/Object.h"
#include "runtime/core/Units.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lunko {

/// Names with their values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post, Delete };

    std::string url;
    Method method = Method::Get;
    Fields headers;
    Bytes body;
};

struct HttpResponse {
    int status = 0;
    Bytes body; ///< Empty when it went to `onData`.
};

struct HttpFailure {
    /// Security is what the platform refuses: an address that is not http or https, a certificate that does not
    /// verify, a line break in a header. Io is all else: no connection, an error status, a short body, a silent server.
    enum class Kind { Io, Security };

    Kind kind = Kind::Io;
    int status = 0; ///< 0 when no answer came.
    std::string text;
};

/// Exactly one of `onComplete` and `onFailure` comes, unless the transfer is cancelled. All come as events of their
/// own.
struct HttpHandlers {
    Handler<const HttpResponse&> onComplete;
    Handler<const HttpFailure&> onFailure;
    /// When set, gets the body of a successful answer piece by piece, so that it is never held whole.
    Handler<std::string_view> onData;
    /// The bytes of the answer so far and in all, 0 when that is not known.
    Handler<std::uint64_t, std::uint64_t> onProgress;
};

/// A request under way. It goes on whether or not anyone holds it; destroying it cancels it, silently.
class HttpTransfer : public virtual Object {
public:
    /// While it is held, no more of the body is delivered, and the transfer reads only a little further ahead.
    virtual void hold(bool isHeld) = 0;
};

/// The port to HTTP. It follows redirects, verifies TLS and runs ten transfers or more at once.
class IHttpClient {
public:
    /// A server that is silent for this long, by the runtime's clock, has failed.
    static constexpr Milliseconds SILENCE_LIMIT = 30000;

    virtual ~IHttpClient() = default;

    virtual Ref<HttpTransfer> send(HttpRequest request, HttpHandlers handlers) = 0;
};

/// Escapes all but letters, digits and "-._~", for one segment of a path or one name or value of a query.
std::string percentEncode(std::string_view text);
/// "a=1&b=2", for a query or a body of the type FORM_CONTENT_TYPE.
std::string formEncode(const Fields& fields);

inline constexpr const char* FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

} // namespace lunko
