/*
 * Runs a command with its input on a socket and its output and errors in one log file, which is
 * read only if the command fails. `Child` starts the program in its constructor, takes bytes
 * through `write()`, and is waited for in `finish()`. A log in a file can grow without limit while
 * input is still being fed, where a full pipe would block both sides.
 */
#include "tools/content/Subprocess.h"

#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace lunko::tools {
namespace {

class Child {
public:
    Child(std::vector<std::string> command, const std::filesystem::path& log)
    {
        // A socket rather than a pipe: writing to a child that has died is then an error, not a signal.
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("cannot connect to " + command.front());
        _input = ends[0];

        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command)
            arguments.push_back(word.data());
        // The argument list must end with a null pointer.
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copies made here stay open in the program, while both original ends close when it
        // starts. Errors share the output's open file and so its position, which keeps one from
        // overwriting the other.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawnp(&_id, arguments.front(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // If the parent kept this end open, writing to a dead child would not fail, and could
        // block.
        close(ends[1]);
        if (error != 0) {
            close(_input);
            throw std::runtime_error(fmt::format("cannot run {}; is it installed?", command.front()));
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { finish(); }

    /// What a child no longer takes is dropped; its exit status will tell why.
    void write(std::string_view bytes) const
    {
        // One send may take only a part: of 100 bytes, 60 go, the prefix is dropped and the next
        // turn sends 40. An error gives -1 and ends the loop.
        for (ssize_t sent = 0; sent >= 0 && !bytes.empty(); bytes.remove_prefix(sent > 0 ? std::size_t(sent) : 0))
            sent = send(_input, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    /// Ends its input and waits. Returns whether it succeeded.
    bool finish()
    {
        if (_input < 0)
            return false;
        // Closing comes first, as a child that reads to the end of its input would otherwise never
        // exit. The -1 makes the destructor's later call return at once, not wait for an id that
        // is already reaped.
        close(std::exchange(_input, -1));
        int status = 0;
        return waitpid(_id, &status, 0) == _id && status == 0;
    }

private:
    pid_t _id = 0;
    int _input = -1;
};

} // namespace

void runSubprocess(const std::vector<std::string>& command, const std::function<void(const Sink&)>& feed)
{
    // Declared before the child, so it outlives it: if `feed` throws, the child is waited for
    // while its log's folder still exists.
    const TemporaryFolder folder;
    Child child(command, folder / "log");
    if (feed)
        feed([&](std::string_view bytes) { child.write(bytes); });
    if (!child.finish())
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), readFile(folder / "log")));
}

} // namespace lunko::tools
