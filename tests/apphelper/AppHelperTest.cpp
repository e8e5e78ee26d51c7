/*
 * Checks AppHelper on iOS, where its extension does the work and logs it, and on the default test
 * device, where calls return false.
 */
#include "apphelper/AppHelper.h"

#include "runtime/core/Error.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using AppHelperTest = RuntimeTest;

TEST_F(AppHelperTest, OnIosItCallsTheExtensionAndRelaysItsLog)
{
    restart({.kind = DeviceKind::Ios});
    EXPECT_TRUE(AppHelper::getInstance().isSupported());
    EXPECT_TRUE(AppHelper::getInstance().doWorkaround());
    settle();
    EXPECT_THAT(events(EventKind::Log), ElementsAre("[AppHelper] doWorkaround"));
    // `getInstance` has already made the one helper, so making another must throw.
    EXPECT_THROW(make<AppHelper>(), Error);
}

TEST_F(AppHelperTest, ElsewhereItSaysOnceThatTheExtensionIsMissing)
{
    EXPECT_FALSE(AppHelper::getInstance().isSupported());
    EXPECT_FALSE(AppHelper::getInstance().doWorkaround());
    // Two calls were made, yet exactly one line is expected.
    EXPECT_THAT(events(EventKind::Log), ElementsAre("[AppHelper] Error - Extension Context is null."));
}

} // namespace
} // namespace lunko::testing
