/*
 * Checks that an analytics service passes its reports to a host extension in order and as text,
 * that a failing report stays inside the service, and that a missing extension stops the service
 * from starting.
 */
#include "edition/settings/LunkoTownAppseeSettings.h"
#include "host/common/extensions/AnalyticsStandIn.h"
#include "support/ErrorOf.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;

class AnalyticsTest : public RuntimeTest {
protected:
    static Ref<IAnalyticsService> start() { return make<AppseeAnalyticsService>(make<LunkoTownAppseeSettings>()); }
};

TEST_F(AnalyticsTest, ReportsReachTheExtensionInOrderAndAsText)
{
    const auto analytics = start();
    analytics->openScreen("download");
    analytics->addEvent("Download.Start");
    analytics->addEvent("Download.Progress", {{"percentage", 45}, {"module", "toolbar"}});
    analytics->setBoardSerialNumberAsUserId("BID 42");

    EXPECT_THAT(events(EventKind::Screen), ElementsAre("download"));
    EXPECT_THAT(events(EventKind::Analytics),
                ElementsAre("Download.Start", "Download.Progress percentage=45 module=toolbar"));
    EXPECT_EQ(events().count("user id: BID 42"), 1);
}

TEST_F(AnalyticsTest, AReportThatTheExtensionRefusesDoesNotReachTheCaller)
{
    // Offers "start" alone, so the service can be created but openScreen finds nothing to answer
    // it.
    struct Broken final : host::StandIn {
        Broken()
        {
            offer("start", [](const std::string&) {});
        }
    };
    host().extensions().add(host::AnalyticsStandIn::IDENTIFIER, [] { return make<Broken>(); });
    EXPECT_NO_THROW(start()->openScreen("download"));
}

TEST_F(AnalyticsTest, TheServiceCannotStartWithoutTheExtension)
{
    restart({.kind = DeviceKind::Desktop});
    // Unlike a refused report, a missing extension is raised to the caller, and already during
    // construction.
    EXPECT_EQ(errorOf(start), "The analytics extension is not supported on this platform");
}

} // namespace
} // namespace lunko::testing
