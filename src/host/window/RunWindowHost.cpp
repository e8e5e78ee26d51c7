/*
 * Reads the command line into options, builds Qt, the window host and the application, and runs
 * Qt's event loop until it ends. Options are checked before Qt starts, so a wrong one is reported
 * even where there is no display.
 */
#include "host/window/RunWindowHost.h"

#include "host/window/QtApplication.h"
#include "host/window/WindowHost.h"
#include "runtime/core/EventLoop.h"

namespace lunko::host {

namespace {

tools::Program describeProgram()
{
    tools::Program program{"lunkotown",
                           "lunkotown [options]\n\n"
                           "LunkoTown, on the full screen. F11 switches to a window and back; Ctrl+Q quits.\n"
                           "The options describe the device that the application finds itself on.",
                           DeviceOptions::commandLineOptions()};
    program.options.push_back({"--board", "PORT", "on android and ios: the loopback port that a board connects to"});
    return program;
}

WindowHost::Options readOptions(const tools::CommandLine& commandLine)
{
    commandLine.limitOperands(0);
    WindowHost::Options options;
    options.device.read(commandLine);
    options.device.checkDefaultStorage();
    options.boardPort = commandLine.integer("--board", 1, 65535);
    if (options.boardPort && options.device.kind == DeviceKind::Desktop)
        throw tools::UsageError("--board needs --device android or --device ios: a desktop has no Bluetooth");
    return options;
}

} // namespace

int runWindowHost(int argc, char** argv, const std::function<Ref<Object>()>& makeApplication)
{
    return tools::runProgram(describeProgram(), argc, argv, [&](const tools::CommandLine& commandLine) {
        const WindowHost::Options options = readOptions(commandLine);
        // Destruction runs backwards: the reference to the application goes first, then the host
        // with its runtime, then Qt, which the host's window needs to the end.
        QtApplication qt;
        WindowHost host(options);

        Ref<Object> application;
        // The application is made inside an event of the runtime's loop, and the reference is
        // looked at as soon as that event is over.
        runtime().loop().dispatch([&] { application = makeApplication(); });
        if (!application)
            throw Error("the application could not start");

        const int status = qt.run();
        // A phone sends an application to the background before it ends it.
        runtime().setActive(false);
        // Whatever the move to the background has queued runs here, since Qt's loop no longer
        // turns.
        runtime().loop().runPending();
        return status;
    });
}

} // namespace lunko::host
