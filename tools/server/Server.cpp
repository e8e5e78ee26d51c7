#include "tools/server/Server.h"

#include "tools/server/Multipart.h"
#include "tools/server/Services.h"

#include <fmt/format.h>

#include <csignal>

namespace lunko::tools {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";

/// A kept-alive connection holds a thread, and one application opens ten or more.
constexpr std::size_t THREAD_COUNT = 48;

} // namespace

Server::Server(Options options) : _options(std::move(options)), _journal(_options.journal)
{
    std::signal(SIGPIPE, SIG_IGN);
    addServices(*this);
    _serviceRouteCount = _routes.size();
    configure();
    bind();
    _listener = std::thread([this] { _http.listen_after_bind(); });
    while (!_http.is_running())
        std::this_thread::yield();
}

Server::~Server()
{
    _stop.set_value();
    _http.stop();
    _listener.join();
}

void Server::route(std::string method, const std::string& pathPattern, Handler handler)
{
    const std::scoped_lock lock(_routesMutex);
    _routes.push_back({std::move(method), std::regex(pathPattern), std::move(handler)});
}

void Server::resetRoutes()
{
    const std::scoped_lock lock(_routesMutex);
    _routes.resize(_serviceRouteCount);
}

std::string Server::url() const
{
    return fmt::format("http://{}:{}", LOOPBACK, _options.port);
}

void Server::configure()
{
    _http.new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
    _http.set_tcp_nodelay(true).set_keep_alive_max_count(10'000).set_keep_alive_timeout(1);

    // The request is the library's own variable, lent as const; its matches and ranges are ours to set.
    const httplib::Server::Handler all = [this](const httplib::Request& request, httplib::Response& response) {
        dispatch(const_cast<httplib::Request&>(request), response);
    };
    _http.Get(".*", all).Post(".*", all).Put(".*", all).Patch(".*", all).Delete(".*", all);
}

void Server::bind()
{
    socket_t listening = INVALID_SOCKET;
    _http.set_socket_options([&listening](socket_t socket) {
        // Not the library's SO_REUSEPORT, under which a second server would quietly share the port.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    if (_options.port == 0)
        _options.port = _http.bind_to_any_port(LOOPBACK);
    else if (!_http.bind_to_port(LOOPBACK, _options.port))
        throw std::runtime_error(fmt::format("cannot listen on port {}", _options.port));
    if (_options.port < 0)
        throw std::runtime_error("cannot find a free port");
    _http.set_socket_options(nullptr);

    // The library's backlog of five makes some of ten simultaneous connections wait a second for their retry.
    ::listen(listening, SOMAXCONN);
}

void Server::dispatch(httplib::Request& request, httplib::Response& response)
{
    separateBodilessParts(request);
    _journal.record(request);

    Handler handler = [](const auto&, auto& answer) { answer.status = 404; };
    {
        const std::scoped_lock lock(_routesMutex);
        const std::string method = request.method == "HEAD" ? "GET" : request.method;
        const auto found = std::find_if(_routes.rbegin(), _routes.rend(), [&](const Route& route) {
            return route.method == method && std::regex_match(request.path, request.matches, route.pattern);
        });
        if (found != _routes.rend())
            handler = found->handler;
    }
    handler(request, response);
}

} // namespace lunko::tools
