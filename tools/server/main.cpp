/*
 * Runs the local server as a command-line program until it is interrupted or terminated. The
 * options are checked first, then the ending signals are blocked, then the server is created, and
 * the main thread sleeps until a signal comes.
 */
#include "tools/common/CommandLine.h"
#include "tools/server/Server.h"

#include <csignal>
#include <iostream>

using namespace lunko::tools;

namespace {

constexpr long DEFAULT_PORT = 8642;

int serve(const CommandLine& line)
{
    line.limitOperands(0);
    // With port 0 the number is known only once the server exists, so the address printed below
    // comes from the server and not from these options.
    Server::Options options{.root = line.value("--root").value_or(LUNKO_CONTENT_DIR),
                            .port = static_cast<int>(line.integer("--port", 0, 65535).value_or(DEFAULT_PORT)),
                            .journal = line.value("--journal").value_or("")};
    if (!std::filesystem::is_directory(options.root))
        throw UsageError(options.root.string() + " is not a folder");

    // Blocked before the server's threads exist, so that only this one receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Server server(std::move(options));
    // std::endl flushes, so a script reading through a pipe sees the address at once.
    std::cout << "listening on " << server.url() << std::endl;
    int received = 0;
    // Gives 0 once a signal has arrived; returning then destroys the server in the ordinary way.
    return sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv)
{
    const Program program{
        "lunko-server",
        "lunko-server [options]\n\nStands in, on loopback only, for every service that LunkoTown uses.",
        {{"--port", "N", "the port to listen on (8642); 0 picks a free one"},
         {"--root", "DIR", "the built content (that of this build)"},
         {"--journal", "FILE", "append one JSON line for each request"}}};
    return runProgram(program, argc, argv, serve);
}
