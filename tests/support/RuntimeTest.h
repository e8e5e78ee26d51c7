#pragma once

#include "host/headless/HeadlessHost.h"
#include "runtime/core/Error.h"

#include <gtest/gtest.h>

namespace lunko::tools {
class Server;
class TemporaryFolder;
} // namespace lunko::tools

namespace lunko::testing {

using host::DeviceKind;
using host::MicrophoneInput;
using EventKind = host::RecordedEvent::Kind;

/// The device that a test runs on.
struct TestDevice {
    DeviceKind kind = DeviceKind::Android;
    Size size = host::HeadlessHost::DEFAULT_SIZE;
    /// Whether the deployment's addresses lead to `server()`. Otherwise they refuse every connection.
    bool isOnline = false;
    /// Where the deployment's addresses lead in place of that.
    std::optional<std::string> serverUrl;
    MicrophoneInput microphone = MicrophoneInput::Tone;
    std::uint64_t seed = 1;
    std::optional<std::string> mailApiKey;
    /// In place of the built package.
    std::optional<std::string> packageDirectory;
    /// Whether the fixture starts the renderer and advances the world clock, as the application would.
    bool runsFrames = true;
};

/// A fresh runtime on the headless host, with empty storage and the built package, there before a derived fixture's
/// members and until after them. It owns the test's handlers: `{this, [&] { ... }}`. An uncaught error fails the test
/// unless `takeErrors` has taken it, and a test that fails prints its last events.
class RuntimeTest : public ::testing::Test, public Owner {
public:
    host::HeadlessHost& host() const { return *_host; }
    Milliseconds now() const { return _host->now(); }

    /// Runs the events that are waiting, while no time passes.
    void settle() { _host->settle(); }
    /// Runs through the next frame, before which the network's answers arrive.
    void step() { _host->step(); }
    void wait(Milliseconds duration) { _host->wait(duration); }
    /// For ASSERT_TRUE: runs until the condition holds, for at most that long.
    [[nodiscard]] ::testing::AssertionResult until(Milliseconds limit, const std::function<bool()>& condition);
    /// The same until an event, later than the one matched last, holds the text.
    [[nodiscard]] ::testing::AssertionResult until(Milliseconds limit, std::string_view eventText);
    /// For a port of the test's own in real time: polls it and runs the events, ten milliseconds at a time, for at
    /// most that many rounds, and tells whether the condition came to hold.
    bool pollUntil(host::IoPoller& poller, const std::function<bool()>& condition, int rounds = 500);

    host::EventRecord& events() const { return _host->events(); }
    std::vector<std::string> events(EventKind kind) const { return events().texts(kind); }
    /// The uncaught errors since the last call, which no longer fail the test.
    std::vector<std::string> takeErrors();

    /// A lunko-server in this process with the built content, started at first use and kept over restarts.
    tools::Server& server();
    /// An address of it, such as `serverUrl("/4/version.json")`.
    std::string serverUrl(std::string_view path = {});

    /// A path in a folder that is the test's own, apart from the application's storage.
    std::string scratchPath(std::string_view name) const;
    /// A path in the built content tree.
    static std::string contentPath(std::string_view path);

    /// The colour on the screen at a pixel.
    Color colorAt(int x, int y);

    /// Ends the run and begins another on the same storage. Let go of every object of the old run first.
    void restart() { restart(_device); }
    virtual void restart(const TestDevice& device);

protected:
    explicit RuntimeTest(const TestDevice& device = {});
    ~RuntimeTest() override;

    void failOnUncaughtErrors();

private:
    void beginRun();
    void endRun();

    TestDevice _device;
    std::unique_ptr<tools::TemporaryFolder> _folder;
    std::unique_ptr<tools::Server> _server;
    std::unique_ptr<host::HeadlessHost> _host;
    std::size_t _takenErrorCount = 0;
    std::time_t _date = host::HeadlessHost::DEFAULT_DATE;
};

} // namespace lunko::testing
