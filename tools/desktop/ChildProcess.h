#pragma once

#include "host/common/Descriptor.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunko::tools {

/// How long anything real may take. It is generous, since only a failure ever waits it out.
inline constexpr std::chrono::seconds PATIENCE{60};

class ChildProcess;

/// Asks again and again, in real time. False when patience ran out first. The time that the program being waited on
/// spent ready to run but kept from a processor, as on a crowded machine, does not count: such a program is slow, not
/// stuck, and one that is stuck still fails in the same time as on an idle machine. Its threads wait side by side, so
/// the program counts as kept waiting for as long as the one of them that waited longest, which never outgrows the
/// clock: a stuck program runs out of patience however many of its threads are busy.
bool waitUntil(const std::function<bool()>& condition, const ChildProcess* waitedOn = nullptr,
               std::chrono::steady_clock::duration patience = PATIENCE);

/// Variables to set in a child's environment; an empty value takes one away.
using Environment = std::map<std::string, std::string>;

/// A program that runs beside this one, with all its output kept. It is ended when this object or this process goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command, const Environment& environment = {});
    ~ChildProcess();

    /// Runs a program to its end and gives its standard output. Throws when it fails.
    static std::string run(const std::vector<std::string>& command, const Environment& environment = {});

    pid_t id() const { return _id; }
    /// How long each of its threads has been ready to run without a processor to run on, as far as has been seen, by
    /// thread; one that ended keeps what was seen last. None when the system does not say.
    std::map<pid_t, std::chrono::nanoseconds> timesKeptWaiting() const;
    /// Those times added up; it never goes down.
    std::chrono::nanoseconds timeKeptWaiting() const;
    void writeLine(std::string_view line);

    /// All that it has written so far.
    std::string output() const;
    std::string errors() const;
    /// Waits for a line of output, later than the one found last, that holds the text. None when the program ends or
    /// patience runs out first.
    std::optional<std::string> waitForLine(std::string_view text);

    /// None while it runs; 128 plus the number when a signal ended it.
    std::optional<int> exitStatus();
    std::optional<int> waitForExit();
    /// Asks it to end, and waits for that.
    std::optional<int> terminate();

private:
    std::optional<std::string> findLine(std::string_view text);

    host::Descriptor _input;
    host::Descriptor _output;
    host::Descriptor _errors;
    pid_t _id = 0;
    std::optional<int> _exitStatus;
    std::size_t _searchFrom = 0;
    mutable std::map<pid_t, std::chrono::nanoseconds> _keptWaiting;
};

} // namespace lunko::tools
