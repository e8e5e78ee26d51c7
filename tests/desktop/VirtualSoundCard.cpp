#include "desktop/VirtualSoundCard.h"

#include "runtime/sound/SampleSource.h"

#include <fmt/format.h>

#include <cstring>

namespace lunko::testing {

using tools::ChildProcess;

namespace {

std::vector<std::string> serverCommand(const std::filesystem::path& socket)
{
    return {"pulseaudio",
            "-n",
            "--daemonize=no",
            "--exit-idle-time=-1",
            "--use-pid-file=no",
            "--disable-shm",
            "--load=module-null-sink sink_name=speaker norewinds=1",
            "--load=module-null-sink sink_name=room norewinds=1",
            "--load=module-remap-source source_name=microphone master=room.monitor",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket.string()};
}

} // namespace

VirtualSoundCard::VirtualSoundCard()
    : _environment{{"PULSE_SERVER", "unix:" + (_folder / "socket").string()},
                   {"PULSE_COOKIE", _folder / "cookie"},
                   {"PULSE_RUNTIME_PATH", _folder.path()},
                   {"PULSE_STATE_PATH", _folder.path()}},
      _server(serverCommand(_folder / "socket"), _environment)
{
    tools::waitUntil(
        [this] {
            return _server.exitStatus() || ChildProcess({"pactl", "info"}, _environment).waitForExit() == 0;
        },
        &_server);
    if (_server.exitStatus())
        throw std::runtime_error("pulseaudio did not start: " + _server.errors());
    ChildProcess::run({"pactl", "set-default-sink", "speaker"}, _environment);
    ChildProcess::run({"pactl", "set-default-source", "microphone"}, _environment);
    _ear.emplace(std::vector<std::string>{"parec", "--device=speaker.monitor", "--format=float32le", "--channels=1",
                                          fmt::format("--rate={}", SAMPLE_RATE), "--latency-msec=50"},
                 _environment);
}

std::vector<float> VirtualSoundCard::lastSecondHeard()
{
    if (!_hasFailed && (_server.exitStatus() || _ear->exitStatus()))
        throw std::runtime_error("the sound card has ended: " + _server.errors() + _ear->errors());
    const std::string bytes = _ear->output();
    const std::size_t total = bytes.size() / sizeof(float);
    std::vector<float> samples(std::min<std::size_t>(total, SAMPLE_RATE));
    std::memcpy(samples.data(), bytes.data() + (total - samples.size()) * sizeof(float),
                samples.size() * sizeof(float));
    return samples;
}

std::string VirtualSoundCard::streams() const
{
    ChildProcess list({"pactl", "list", "sink-inputs"}, _environment);
    list.waitForExit();
    return list.output();
}

void VirtualSoundCard::fail()
{
    _hasFailed = true;
    _server.terminate();
}

void VirtualSoundCard::singIntoMicrophone(int hertz)
{
    ChildProcess::run({"pactl", "load-module", "module-sine", "sink=room", fmt::format("frequency={}", hertz)},
                      _environment);
}

} // namespace lunko::testing
