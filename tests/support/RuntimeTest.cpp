/*
 * Gives each test a runtime on a headless host and carries its storage, server and date across
 * restarts. A run lasts from beginRun, which builds the host from the device, to endRun, which
 * reports leftovers and destroys it. The temporary folder and the server belong to the fixture
 * rather than to the run, so a new host finds the same files and address. Errors are tracked by a
 * count of those already taken from the host's event record.
 */
#include "support/RuntimeTest.h"

#include "runtime/armature/WorldClock.h"
#include "runtime/display/Renderer.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/server/Server.h"

#include <iostream>

namespace lunko::testing {
namespace {

constexpr const char* UNREACHABLE_URL = "http://127.0.0.1:1";
constexpr std::size_t SHOWN_EVENT_COUNT = 40;

void printLast(std::span<const host::RecordedEvent> events)
{
    if (!events.empty())
        std::cout << "The last events:\n";
    // The smaller count is needed because last must not ask for more than the span holds.
    for (const host::RecordedEvent& event : events.last(std::min(events.size(), SHOWN_EVENT_COUNT)))
        std::cout << event << '\n';
}

} // namespace

RuntimeTest::RuntimeTest(const TestDevice& device)
    : _device(device), _folder(std::make_unique<tools::TemporaryFolder>())
{
    beginRun();
}

RuntimeTest::~RuntimeTest()
{
    // Ends the fixture's role as owner of handlers while the runtime they are attached to still
    // exists.
    endLifetime();
    endRun();
}

bool RuntimeTest::pollUntil(host::IoPoller& poller, const std::function<bool()>& condition, int rounds)
{
    for (int round = 0; round < rounds && !condition(); ++round) {
        poller.poll(10);
        settle();
    }
    // Asks once more, since the last round may have brought the condition about.
    return condition();
}

::testing::AssertionResult RuntimeTest::until(Milliseconds limit, const std::function<bool()>& condition)
{
    return ::testing::AssertionResult(_host->until(limit, condition)) << "the time is " << now() << " ms";
}

::testing::AssertionResult RuntimeTest::until(Milliseconds limit, std::string_view eventText)
{
    return until(limit, [&] { return events().matchNext(eventText); }) << ", waiting for \"" << eventText << '"';
}

std::vector<std::string> RuntimeTest::takeErrors()
{
    const std::vector<std::string> errors = events(EventKind::Error);
    // The exchange returns the old count as the start and stores the new one: with two errors
    // taken and three recorded, it gives the third, and a second call gives nothing.
    return {errors.begin() + std::exchange(_takenErrorCount, errors.size()), errors.end()};
}

tools::Server& RuntimeTest::server()
{
    if (!_server)
        _server = std::make_unique<tools::Server>(tools::Server::Options{.root = LUNKO_CONTENT_DIR});
    return *_server;
}

std::string RuntimeTest::serverUrl(std::string_view path)
{
    return server().url().append(path);
}

std::string RuntimeTest::scratchPath(std::string_view name) const
{
    return *_folder / name;
}

std::string RuntimeTest::contentPath(std::string_view path)
{
    return std::filesystem::path(LUNKO_CONTENT_DIR) / path;
}

Color RuntimeTest::colorAt(int x, int y)
{
    const Bitmap picture = _host->screenshot();
    // Four bytes a pixel, row by row: in a picture 100 wide, the pixel at x 5, y 2 begins at byte
    // 820. An index beyond the picture throws.
    const std::uint8_t* pixel = &picture.pixels.at(std::size_t{4} * (y * picture.size.width + x));
    return Color(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void RuntimeTest::restart(const TestDevice& device)
{
    endRun();
    _device = device;
    beginRun();
}

void RuntimeTest::failOnUncaughtErrors()
{
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << "Uncaught error: " << error;
}

void RuntimeTest::beginRun()
{
    // An explicit address wins over the online flag, but the fallback is evaluated first, so an
    // online device starts the server either way.
    const host::DeviceOptions device{.kind = _device.kind,
                                     .size = {{_device.size.width, _device.size.height}},
                                     .storageDirectory = scratchPath("storage"),
                                     .serverUrl =
                                         _device.serverUrl.value_or(_device.isOnline ? serverUrl() : UNREACHABLE_URL),
                                     .packageDirectory = _device.packageDirectory.value_or(LUNKO_PACKAGE_DIR),
                                     .mailApiKey = _device.mailApiKey};
    _host = std::make_unique<host::HeadlessHost>(host::HeadlessHost::Options{
        .device = device, .seed = _device.seed, .microphone = _device.microphone, .startDate = _date});
    // The new host starts a new record, so a count from the old run would skip its first errors.
    _takenErrorCount = 0;
    if (!_device.runsFrames)
        return;

    runtime().renderer().enterFrame.add({this, [] { runtime().worldClock().advanceTime(); }});
    runtime().renderer().start();
    runtime().worldClock().advanceTime();
    settle();
}

void RuntimeTest::endRun()
{
    if (!_host)
        return;
    // Runs before the check for failure, so that an uncaught error also prints the events, and
    // both need the host alive.
    failOnUncaughtErrors();
    if (HasFailure())
        printLast(events().all());
    // The next run starts later than this one ended, so the calendar never goes back over a
    // restart.
    _date = _host->system().calendarTime() + 1;
    _host.reset();
}

} // namespace lunko::testing
