/*
 * Opens the showcase in a window and obeys text commands while it runs. A repeating timer collects
 * the waiting input byte by byte into a line, and a newline hands the line over.
 */
#include "host/window/RunWindowHost.h"
#include "runtime/core/Timer.h"
#include "showcase/Showcase.h"

#include <poll.h>
#include <unistd.h>

using namespace lunko;

namespace {

/// The showcase, taking one command a line from standard input.
class CommandedShowcase final : public testing::Showcase {
    void onCreate() override
    {
        Showcase::onCreate();
        _reader.start();
    }

    void readCommands()
    {
        // A timeout of zero keeps the timer from blocking the application, and a read of no bytes,
        // at the end of input, stops the loop.
        pollfd input{STDIN_FILENO, POLLIN};
        for (char byte = 0; poll(&input, 1, 0) > 0 && read(STDIN_FILENO, &byte, 1) == 1;) {
            if (byte == '\n')
                obey(std::exchange(_line, {}));
            else
                _line += byte;
        }
    }

    Timer _reader{10, Timer::ENDLESS, {this, &CommandedShowcase::readCommands}};
    std::string _line;
};

} // namespace

int main(int argc, char** argv)
{
    return host::runWindowHost(argc, argv, [] { return make<CommandedShowcase>(); });
}
