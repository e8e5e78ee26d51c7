/*
 * Drives a launched application the way a player would and reports on it when a test fails. The
 * fixture below it supplies the host, and the driver, built on that host by launch, carries out
 * the actions. A restart therefore drops the driver before the host is replaced, and another
 * launch is needed before the next action.
 */
#include "support/Journey.h"

#include "runtime/sound/Mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace lunko::testing {
namespace {

TestDevice withoutOwnFrames(TestDevice device)
{
    // The application runs the frames itself; with this left on, the fixture would also start the
    // renderer and advance the world clock.
    device.runsFrames = false;
    return device;
}

bool anyHolds(const std::vector<std::string>& texts, std::string_view part)
{
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

} // namespace

Journey::Journey(tools::ApplicationFactory makeApplication, const TestDevice& device)
    : RuntimeTest(withoutOwnFrames(device)), _makeApplication(std::move(makeApplication))
{}

Journey::~Journey()
{
    // Comes first so that uncaught errors count as failures below, while the driver still exists;
    // the base destructor would be too late for the screenshot.
    failOnUncaughtErrors();
    if (_driver && HasFailure())
        describeScreen();
}

void Journey::launch()
{
    if (_driver)
        restart();
    _driver.emplace(host(), _makeApplication);
}

void Journey::restart(const TestDevice& device)
{
    _driver.reset();
    RuntimeTest::restart(withoutOwnFrames(device));
}

void Journey::tapWithin(Milliseconds limit, std::string_view bonePath)
{
    // The result is dropped because the tap is tried even when the limit has passed, and throws if
    // it is impossible.
    host().until(limit, [&] { return driver().canTap(bonePath); });
    tap(bonePath);
}

void Journey::visit(std::string_view figure, std::string_view location)
{
    place(figure, location);
    lift(figure, location);
}

::testing::AssertionResult Journey::untilSeen(Milliseconds limit, std::string_view armatureName,
                                              std::string_view animation)
{
    return until(limit, [&] { return scene::armature(armatureName, animation).has_value(); })
           << ", waiting to see \"" << armatureName << "\" " << animation;
}

bool Journey::showsText(std::string_view text)
{
    return anyHolds(scene::texts(), text);
}

std::vector<std::string> Journey::playingSounds()
{
    return runtime().mixer().playingSounds();
}

bool Journey::isSounding(std::string_view namePart)
{
    return anyHolds(playingSounds(), namePart);
}

std::string Journey::shot(std::string_view name)
{
    // The name may hold folders, as "failed/Suite.Test" does, so the parent folders are made
    // first.
    const std::filesystem::path file = fmt::format("{}/{}.png", LUNKO_SHOTS_DIR, name);
    std::filesystem::create_directories(file.parent_path());
    host().saveScreenshot(file);
    return file;
}

void Journey::describeScreen()
{
    std::string armatures;
    for (const scene::SeenArmature& each : scene::armatures())
        armatures += fmt::format(" {}:{}", each.name, each.animation);
    fmt::print("Visible at {:.0f} ms:{}\n", now(), armatures);

    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    // This runs inside a destructor, where an escaping exception would end the whole test program.
    try {
        fmt::print("The screen: {}\n", shot(fmt::format("failed/{}.{}", test.test_suite_name(), test.name())));
    } catch (const std::exception& error) {
        fmt::print("No screenshot: {}\n", error.what());
    }
}

} // namespace lunko::testing
