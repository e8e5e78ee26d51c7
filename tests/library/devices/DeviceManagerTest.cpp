/*
 * Checks how a system description is turned into a screen size: known iOS models get a fixed size,
 * other text falls back to the size of the host's screen.
 */
#include "library/devices/DeviceManager.h"

#include "support/RuntimeTest.h"

namespace lunko::testing {
namespace {

using DeviceManagerTest = RuntimeTest;

TEST_F(DeviceManagerTest, KnownIosModelsHaveFixedSizesAndAllElseTheScreens)
{
    constexpr Size SCREEN = host::HeadlessHost::DEFAULT_SIZE;
    // The first row spells out the pair type, which the braced rows after it rely on. Matching is
    // exact: a lower-case "ipad3,4", a trailing space or a "Linux" prefix each lead to the
    // fallback.
    for (const auto& [system, size] : {std::pair{"iPhone OS 7.1 iPad3,4", Size{1024, 768}},
                                       {"iPhone OS 8.0 iPhone6,2", {568, 320}},
                                       {"iPhone OS 8.0 iPhone7,1", SCREEN},
                                       {"iPhone OS 7.1 ipad3,4", SCREEN},
                                       {"iPhone OS 7.1 iPad3,4 ", SCREEN},
                                       {"Linux iPad3,4", SCREEN},
                                       {"", SCREEN}}) {
        const Ref<IDeviceInfo> device = DeviceManager().deviceInfoFor(system);
        EXPECT_EQ(device->screenWidth(), size.width) << system;
        EXPECT_EQ(device->screenHeight(), size.height) << system;
    }
}

} // namespace
} // namespace lunko::testing
