/*
 * Starts a program whose input is a socket and whose output and errors are each kept in a memory
 * file that can be read at any time, during the run or after it. Waiting is done by polling in
 * `waitUntil()`, which leaves out of its patience the time that the program was ready to run but
 * got no processor. `exitStatus()` reaps the program and remembers the result, and the other
 * methods learn of its end through it.
 */
#include "tools/desktop/ChildProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace lunko::tools {

namespace {

constexpr int NOT_FOUND = 127;
// Added to the signal's number, as shells do: a program ended by SIGTERM, 15, reports 143.
constexpr int SIGNALLED = 128;

/// A file in memory, which unlike a pipe never makes its writer wait.
host::Descriptor makeRecord()
{
    host::Descriptor record(memfd_create("output", MFD_CLOEXEC));
    if (!record || fcntl(record.get(), F_SETFL, O_APPEND) != 0)
        throw std::runtime_error(host::describeLastError("cannot keep a program's output"));
    return record;
}

std::string contentsOf(const host::Descriptor& record)
{
    struct stat status = {};
    fstat(record.get(), &status);
    // Reading at a fixed offset leaves alone the file position, which the program shares. A failed
    // read gives -1, which becomes an empty text; what is written after the size was taken is left
    // for the next call.
    std::string contents(status.st_size, '\0');
    contents.resize(std::max<ssize_t>(pread(record.get(), contents.data(), contents.size(), 0), 0));
    return contents;
}

// A change replaces the inherited variable, and an empty value removes it: with `LANG` set to
// nothing, `LANG=fr` is skipped in the first loop and not added in the second.
std::vector<std::string> variablesWith(const Environment& changes)
{
    std::vector<std::string> variables;
    for (char** inherited = environ; *inherited; ++inherited)
        if (const std::string variable = *inherited; !changes.contains(variable.substr(0, variable.find('='))))
            variables.push_back(variable);
    for (const auto& [name, value] : changes)
        if (!value.empty())
            variables.emplace_back(name).append("=").append(value);
    return variables;
}

// The pointers lead into `texts`, which must outlive them unchanged.
std::vector<char*> pointersTo(const std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, const ChildProcess* waitedOn,
               std::chrono::steady_clock::duration patience)
{
    using Clock = std::chrono::steady_clock;
    using ThreadTimes = std::map<pid_t, std::chrono::nanoseconds>;
    const auto timesKeptWaiting = [waitedOn] { return waitedOn ? waitedOn->timesKeptWaiting() : ThreadTimes(); };
    const Clock::time_point start = Clock::now();
    const ThreadTimes keptAtStart = timesKeptWaiting();
    const auto keptWaiting = [&] {
        Clock::duration longest{0};
        for (const auto& [thread, kept] : timesKeptWaiting()) {
            const auto before = keptAtStart.find(thread);
            // A thread that was not there at the start counts from zero. The longest wait is taken
            // and not the sum, since threads wait side by side and their sum could exceed the time
            // that has passed.
            longest = std::max(longest, kept - (before == keptAtStart.end() ? Clock::duration(0) : before->second));
        }
        return longest;
    };
    // The condition is tested before the clock, so one that already holds succeeds even with no
    // patience. With a patience of 5 s, 7 s gone and one thread kept waiting for 3 s, only 4 s
    // count and the loop goes on.
    while (!condition()) {
        if (Clock::now() - start - keptWaiting() > patience)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& environment)
    : _output(makeRecord()), _errors(makeRecord())
{
    // A socket, because writing to one whose reader has gone need not raise a signal.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error(host::describeLastError("cannot make an input for " + command.at(0)));
    _input = host::Descriptor(ends[0]);
    const host::Descriptor childInput(ends[1]);

    // All of this is prepared before the fork, because the child of a process with several threads
    // must not allocate: another thread may have held the allocator's lock.
    const std::vector<std::string> variables = variablesWith(environment);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variablePointers = pointersTo(variables);
    _id = fork();
    if (_id < 0)
        throw std::runtime_error(host::describeLastError("cannot start " + command.at(0)));
    if (_id > 0)
        return;

    // The signal comes when the thread that forked ends, not only the whole process, so that
    // thread must last as long as the program is needed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(childInput.get(), STDIN_FILENO);
    dup2(_output.get(), STDOUT_FILENO);
    dup2(_errors.get(), STDERR_FILENO);
    execvpe(arguments[0], arguments.data(), variablePointers.data());
    // Reached only if the program could not be started. The reason goes to the error record, and
    // `_exit` leaves out the exit handlers and stream buffers copied from the parent.
    perror(arguments[0]);
    _exit(NOT_FOUND);
}

ChildProcess::~ChildProcess()
{
    // No status means that the program outlasted the patience after SIGTERM. SIGKILL cannot be
    // ignored, so the wait that follows needs no limit.
    if (!terminate()) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

std::string ChildProcess::run(const std::vector<std::string>& command, const Environment& environment)
{
    ChildProcess process(command, environment);
    // An empty status also differs from 0, so running out of patience counts as failure.
    if (process.waitForExit() != 0)
        throw std::runtime_error(command[0] + " failed: " + process.errors());
    return process.output();
}

void ChildProcess::writeLine(std::string_view line)
{
    const std::string bytes = std::string(line) + '\n';
    send(_input.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::output() const
{
    return contentsOf(_output);
}

std::string ChildProcess::errors() const
{
    return contentsOf(_errors);
}

// Keeps the highest value seen for each thread, because a thread's entry under `/proc` vanishes
// when it ends and its time would be lost. A line `5000000 2000000 12` adds a wait of 2 ms. If the
// process is gone, the listing is empty and the remembered values are returned.
std::map<pid_t, std::chrono::nanoseconds> ChildProcess::timesKeptWaiting() const
{
    std::error_code error;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", _id), error)) {
        // The time on a processor and the time ready to run, in nanoseconds, then the number of turns.
        std::ifstream statistics(thread.path() / "schedstat");
        std::int64_t running = 0;
        std::int64_t waiting = 0;
        if (statistics >> running >> waiting) {
            std::chrono::nanoseconds& seen = _keptWaiting[std::stoi(thread.path().filename())];
            seen = std::max(seen, std::chrono::nanoseconds(waiting));
        }
    }
    return _keptWaiting;
}

std::chrono::nanoseconds ChildProcess::timeKeptWaiting() const
{
    const auto times = timesKeptWaiting();
    return std::transform_reduce(times.begin(), times.end(), std::chrono::nanoseconds(0), std::plus(),
                                 [](const auto& thread) { return thread.second; });
}

std::optional<std::string> ChildProcess::waitForLine(std::string_view text)
{
    std::optional<std::string> line;
    waitUntil(
        [&] {
            // The end is asked for before the output is read. The other way round, a line written
            // between the two steps by a program that then exits would be missed.
            const bool hasEnded = exitStatus().has_value();
            line = findLine(text);
            return line || hasEnded;
        },
        this);
    return line;
}

// Only finished lines count, and a match moves the start past it: in `one\nready\n`, finding
// `ready` sets `_searchFrom` to 10, so `one` can no longer be found. A search in vain moves
// nothing.
std::optional<std::string> ChildProcess::findLine(std::string_view text)
{
    const std::string written = output();
    for (std::size_t start = _searchFrom, end; (end = written.find('\n', start)) != written.npos; start = end + 1) {
        if (std::string line = written.substr(start, end - start); line.find(text) != line.npos) {
            _searchFrom = end + 1;
            return line;
        }
    }
    return std::nullopt;
}

std::optional<int> ChildProcess::exitStatus()
{
    // An ended process can be reaped only once, so the status is kept and `waitpid` is not called
    // again.
    if (int status = 0; !_exitStatus && waitpid(_id, &status, WNOHANG) == _id)
        _exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
    return _exitStatus;
}

std::optional<int> ChildProcess::waitForExit()
{
    waitUntil([this] { return exitStatus().has_value(); }, this);
    return _exitStatus;
}

std::optional<int> ChildProcess::terminate()
{
    // A reaped id may already belong to another process, so the signal is sent only while there is
    // no status.
    if (!exitStatus())
        kill(_id, SIGTERM);
    return waitForExit();
}

} // namespace lunko::tools
