/*
 * Starts the program once under each of two Qt platforms that need no screen, waits for its
 * graphics context, checks how its output begins and then asks it to end, expecting exit code 0.
 */
#include "tools/common/TemporaryFolder.h"
#include "tools/desktop/ChildProcess.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

TEST(QtPlatformTest, TheApplicationRunsOnPlatformsWithoutAScreenUntilItIsClosed)
{
    for (const std::string platform : {"offscreen", "minimal"}) {
        // Made anew in each round, so the second platform starts without files from the first.
        const tools::TemporaryFolder home;
        tools::Environment environment{{"QT_QPA_PLATFORM", platform}, {"PULSE_SERVER", "unix:/dev/null"}};
        for (const char* folder : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.emplace(folder, home.path());
        for (const char* usersOwn : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
            environment.emplace(usersOwn, "");

        tools::ChildProcess program({LUNKO_PROGRAM}, environment);
        // A failed expectation does not stop the test, so the program is still asked to end.
        EXPECT_TRUE(program.waitForLine("The GPU context has been created")) << platform << ": " << program.errors();
        EXPECT_THAT(program.output(), ::testing::StartsWith("DEBUG LunkoTown: Startup\nDEBUG LunkoTown: Creating"));
        EXPECT_THAT(program.output(), ::testing::Not(::testing::HasSubstr("\n\n")));
        EXPECT_EQ(program.terminate(), 0) << platform << ": " << program.errors();
    }
}

} // namespace
} // namespace lunko::testing
