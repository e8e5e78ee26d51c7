/*
 * Runs a PulseAudio server of the test's own, with sinks that need no hardware. Programs play to
 * "speaker", whose monitor a `parec` process records as `_ear`; a tone played into "room" is what
 * "microphone" picks up. Questions go through `pactl`, whose text `numbersOf` searches by process
 * id, and streams are cut through the server's command socket. The server can also be frozen,
 * ended and started again, and `start` then restores the tone.
 */
#include "desktop/VirtualSoundCard.h"

#include "runtime/sound/SampleSource.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace lunko::testing {

using tools::ChildProcess;

namespace {

/// Whether every thread of the process has stopped: its state, after the name in brackets, is T.
bool hasStopped(pid_t process)
{
    std::error_code error;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process), error)) {
        std::string status;
        std::getline(std::ifstream(thread.path() / "stat"), status);
        // The name may itself hold brackets and spaces, so the last bracket ends it. A thread that
        // ended before its file was read leaves an empty line and counts as not stopped.
        const std::size_t nameEnd = status.rfind(')');
        if (nameEnd == std::string::npos || status.substr(nameEnd + 1, 3) != " T ")
            return false;
    }
    // Without a process folder the loop runs over nothing, which must not pass for stopped.
    return !error;
}

std::vector<std::string> serverCommand(const std::filesystem::path& socket)
{
    // `-n` skips the default startup script, so the modules named here are the ones loaded. The
    // idle time of -1 keeps the server up without clients. Other methods rely on the names of the
    // sinks and source and on the "cli" socket.
    return {"pulseaudio",
            "-n",
            "--daemonize=no",
            "--exit-idle-time=-1",
            "--use-pid-file=no",
            "--disable-shm",
            "--load=module-null-sink sink_name=speaker norewinds=1",
            "--load=module-null-sink sink_name=room norewinds=1",
            "--load=module-remap-source source_name=microphone master=room.monitor",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket.string(),
            "--load=module-cli-protocol-unix socket=" + (socket.parent_path() / "cli").string()};
}

} // namespace

// The entries are built from `_folder`, which therefore has to be constructed before
// `_environment`.
VirtualSoundCard::VirtualSoundCard()
    : _environment{{"PULSE_SERVER", "unix:" + (_folder / "socket").string()},
                   {"PULSE_COOKIE", _folder / "cookie"},
                   {"PULSE_RUNTIME_PATH", _folder.path()},
                   {"PULSE_STATE_PATH", _folder.path()}}
{
    start();
}

void VirtualSoundCard::start()
{
    _server.emplace(serverCommand(_folder / "socket"), _environment);
    // Ready once `pactl info` succeeds. A server that has exited ends the wait as well, hence the
    // check after it.
    tools::waitUntil(
        [this] {
            return _server->exitStatus() || ChildProcess({"pactl", "info"}, _environment).waitForExit() == 0;
        },
        &*_server);
    if (_server->exitStatus())
        throw std::runtime_error("pulseaudio did not start: " + _server->errors());
    ChildProcess::run({"pactl", "set-default-sink", "speaker"}, _environment);
    ChildProcess::run({"pactl", "set-default-source", "microphone"}, _environment);
    // The format and single channel match `lastSecondHeard`, which copies the bytes straight into
    // floats.
    _ear.emplace(std::vector<std::string>{"parec", "--device=speaker.monitor", "--format=float32le", "--channels=1",
                                          fmt::format("--rate={}", SAMPLE_RATE), "--latency-msec=50"},
                 _environment);
    // A former server took its modules with it, so the old number must be forgotten before a tone
    // is loaded, or the new server would be asked to unload it.
    _toneModule.reset();
    if (_sungHertz)
        singIntoMicrophone(*_sungHertz);
}

/// A frozen server would not answer the request to end.
VirtualSoundCard::~VirtualSoundCard()
{
    // After `fail` the server has already been ended, so there is nothing to wake.
    if (_isFrozen && !_hasFailed)
        thaw();
}

std::vector<float> VirtualSoundCard::lastSecondHeard()
{
    // After `fail` an ended server is expected, and what was recorded before can still be read.
    if (!_hasFailed && (_server->exitStatus() || _ear->exitStatus()))
        throw std::runtime_error("the sound card has ended: " + _server->errors() + _ear->errors());
    const std::string bytes = _ear->output();
    // Counts whole samples only: 10 bytes hold 2, and the last 2 bytes are left out. Before a full
    // second has been recorded the result is shorter.
    const std::size_t total = bytes.size() / sizeof(float);
    std::vector<float> samples(std::min<std::size_t>(total, SAMPLE_RATE));
    std::memcpy(samples.data(), bytes.data() + (total - samples.size()) * sizeof(float),
                samples.size() * sizeof(float));
    return samples;
}

std::string VirtualSoundCard::list(const std::string& kind) const
{
    ChildProcess list({"pactl", "list", kind}, _environment);
    list.waitForExit();
    return list.output();
}

std::string VirtualSoundCard::streams() const
{
    return list("sink-inputs");
}

bool VirtualSoundCard::isPlayingFor(pid_t program) const
{
    return playbackStreamsOf(program) > 0;
}

bool VirtualSoundCard::isRecordingFor(pid_t program) const
{
    return recordingStreamsOf(program) > 0;
}

std::size_t VirtualSoundCard::playbackStreamsOf(pid_t program) const
{
    return numbersOf("sink-inputs", "Sink Input #", program).size();
}

std::size_t VirtualSoundCard::recordingStreamsOf(pid_t program) const
{
    return numbersOf("source-outputs", "Source Output #", program).size();
}

std::optional<int> VirtualSoundCard::clientOf(pid_t program) const
{
    const std::vector<int> clients = numbersOf("clients", "Client #", program);
    return clients.empty() ? std::nullopt : std::optional(clients.front());
}

std::vector<int> VirtualSoundCard::numbersOf(const std::string& kind, const std::string& heading, pid_t program) const
{
    std::istringstream lines(list(kind));
    std::vector<int> numbers;
    std::optional<int> number;
    // A heading opens an entry and the process id confirms it: "Sink Input #7" followed by the id
    // "42" gives 7 for program 42. The closing quote keeps 42 from matching 421, and taking the
    // number out counts an entry once.
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(heading))
            number = std::stoi(line.substr(heading.size()));
        else if (number && line.find(fmt::format("application.process.id = \"{}\"", program)) != std::string::npos)
            numbers.push_back(*std::exchange(number, std::nullopt));
    }
    return numbers;
}

void VirtualSoundCard::dropClient(pid_t program)
{
    if (const std::optional<int> client = clientOf(program))
        tellServer(fmt::format("kill-client {}", *client));
}

void VirtualSoundCard::endPlaybackOf(pid_t program)
{
    const std::vector<int> streams = numbersOf("sink-inputs", "Sink Input #", program);
    // Ends the first stream listed; others of the program go on.
    if (!streams.empty())
        tellServer(fmt::format("kill-sink-input {}", streams.front()));
}

/// The server's own command line carries out commands in order and answers "stat" with its figures, so once any answer
/// comes the command is done.
void VirtualSoundCard::tellServer(const std::string& command)
{
    const host::Descriptor connection(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string path = _folder / "cli";
    // One byte less than the field, so the zero that ends the path remains.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error(host::describeLastError("cannot reach the sound server's command line"));
    const std::string lines = command + "\nstat\n";
    // Without the flag, a connection closed by the server would raise SIGPIPE and end the test
    // program; this way the missing answer below reports it.
    send(connection.get(), lines.data(), lines.size(), MSG_NOSIGNAL);
    std::array<char, 512> answer{};
    if (recv(connection.get(), answer.data(), answer.size(), 0) <= 0)
        throw std::runtime_error("the sound server did not answer \"" + command + '"');
}

void VirtualSoundCard::fail()
{
    _hasFailed = true;
    if (_isFrozen) {
        // A stopped process does not act on a request to end, but SIGKILL works on it all the
        // same.
        kill(_server->id(), SIGKILL);
        _server->waitForExit();
    } else {
        _server->terminate();
    }
}

void VirtualSoundCard::startAgain()
{
    _ear.reset();
    _server.reset();
    // Uses the same folder and socket path, so programs find the new server where the old one was.
    // The flags are cleared only once it is up.
    start();
    _hasFailed = _isFrozen = false;
}

/// Each thread stops when it next runs, which on a crowded machine may come after the test's next step.
void VirtualSoundCard::freeze()
{
    // Set before the signal, so that the destructor wakes the server even if the wait below fails.
    _isFrozen = true;
    kill(_server->id(), SIGSTOP);
    if (!tools::waitUntil([this] { return hasStopped(_server->id()); }))
        throw std::runtime_error("the sound server did not stop");
}

void VirtualSoundCard::thaw()
{
    _isFrozen = false;
    kill(_server->id(), SIGCONT);
}

void VirtualSoundCard::singIntoMicrophone(int hertz)
{
    // The former tone goes first, or both would sound in the room.
    if (_toneModule)
        ChildProcess::run({"pactl", "unload-module", std::to_string(*_toneModule)}, _environment);
    // Kept apart from the module number because it outlasts the server: `start` sings it again.
    _sungHertz = hertz;
    // `pactl load-module` prints the new module's number, which is needed to unload it later.
    _toneModule = std::stoi(ChildProcess::run(
        {"pactl", "load-module", "module-sine", "sink=room", fmt::format("frequency={}", hertz)}, _environment));
}

} // namespace lunko::testing
