#pragma once

#include "tools/server/Journal.h"

#include <httplib.h>

#include <filesystem>
#include <future>
#include <mutex>
#include <regex>
#include <thread>

namespace lunko::tools {

/// Stands in, on loopback only, for everything that the application talks to. It listens from its construction to its
/// destruction and answers on threads of its own, so a handler guards whatever it shares.
class Server {
public:
    struct Options {
        std::filesystem::path root; ///< The built content folder.
        int port = 0;               ///< 0 picks a free one.
        std::filesystem::path journal;
    };
    using Handler = std::function<void(httplib::Request&, httplib::Response&)>;

    /// Throws when the port is taken or the journal cannot be written.
    explicit Server(Options options);
    ~Server();

    /// Answers the requests whose whole path matches the regular expression; its groups are in `Request::matches`.
    /// The route added last wins, so a test can put a hostile one over a service at any time. GET covers HEAD.
    void route(std::string method, const std::string& pathPattern, Handler handler);

    /// Takes away every route that was added after construction.
    void resetRoutes();

    /// For a handler that plays a silent peer: returns only when the server is being destroyed.
    void holdUntilStopped() const { _stopped.wait(); }

    /// "http://127.0.0.1:PORT"
    std::string url() const;
    const std::filesystem::path& root() const { return _options.root; }
    Journal& journal() { return _journal; }

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    void configure();
    void bind();
    void dispatch(httplib::Request& request, httplib::Response& response);

    Options _options;
    Journal _journal;
    std::mutex _routesMutex;
    std::vector<Route> _routes;
    std::size_t _serviceRouteCount = 0;
    std::promise<void> _stop;
    std::shared_future<void> _stopped = _stop.get_future();
    httplib::Server _http;
    std::thread _listener;
};

} // namespace lunko::tools
