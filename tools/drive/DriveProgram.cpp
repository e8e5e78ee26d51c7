/*
 * Turns the command line into options for a headless host, then answers standard input line by
 * line until it ends. The host, the driver and the protocol are built once, so what one command
 * changes is there for the next. A command that fails is reported in its answer and does not end
 * the program.
 */
#include "tools/drive/DriveProgram.h"

#include "tools/common/CommandLine.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/drive/LineProtocol.h"

#include <iostream>
#include <limits>

namespace lunko::tools {
namespace {

constexpr const char* USAGE = R"(lunko-drive [options]

Runs LunkoTown without a window, on virtual time. It reads one command a line and answers each with one line of JSON.

  wait MS, until MS TEXT                  tap BONE, touch X Y, type BONE TEXT
  place|lift FIGURE LOCATION, press       line TEXT, board on|off
  background, foreground                  scene, shot FILE, stats)";

Program describeProgram()
{
    return {"lunko-drive",
            USAGE,
            {{"--size", "WxH", "the screen (1280x720)"},
             {"--storage", "DIR", "the application's storage directory (an empty, temporary one)"},
             {"--server", "URL", "one base address for every service"},
             {"--device", "KIND", "desktop, android (the default) or ios"},
             {"--seed", "N", "the seed of the random numbers (1)"},
             {"--microphone", "INPUT", "tone (the default), silent or none"}}};
}

host::MicrophoneInput microphoneInputNamed(const std::string& name)
{
    if (name == "tone")
        return host::MicrophoneInput::Tone;
    if (name == "silent")
        return host::MicrophoneInput::Silent;
    if (name == "none")
        return host::MicrophoneInput::None;
    throw UsageError("--microphone is tone, silent or none, not \"" + name + "\"");
}

host::HeadlessHost::Options readOptions(const CommandLine& line)
{
    line.limitOperands(0);
    host::HeadlessHost::Options options;
    options.device.read(line);
    // Without --seed, the default that the options were made with stays.
    options.seed = line.integer("--seed", 0, std::numeric_limits<long>::max()).value_or(options.seed);
    options.microphone = microphoneInputNamed(line.value("--microphone").value_or("tone"));
    return options;
}

int drive(host::HeadlessHost::Options options, const ApplicationFactory& makeApplication)
{
    // Declared before the host, so that a temporary folder outlives the application that stores in
    // it. It stays unset when the options already name a directory.
    std::optional<TemporaryFolder> storage;
    if (!options.device.storageDirectory)
        options.device.storageDirectory = storage.emplace().path();

    host::HeadlessHost host(options);
    Driver driver(host, makeApplication);
    LineProtocol protocol(driver);
    // Each answer is flushed by endl, since a program that talks through pipes may wait for it
    // before it sends the next command.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << protocol.answer(line) << std::endl;
    return 0;
}

} // namespace

int runDriveProgram(int argc, char** argv, const ApplicationFactory& makeApplication)
{
    // The options are read in full before drive() starts, so a wrong one throws before any
    // application is made.
    return runProgram(describeProgram(), argc, argv,
                      [&](const CommandLine& line) { return drive(readOptions(line), makeApplication); });
}

} // namespace lunko::tools
