#include "host/common/DeviceOptions.h"

#include <gmock/gmock.h>

namespace lunko::host {
namespace {

DeviceOptions parse(const std::vector<std::string>& arguments)
{
    DeviceOptions options;
    options.read(tools::CommandLine(arguments, DeviceOptions::commandLineOptions()));
    return options;
}

TEST(DeviceOptionsTest, DescribeTheDevice)
{
    setenv("LUNKO_MAIL_API_KEY", "secret", 1);
    const DeviceOptions options = parse({"--size=800x600", "--storage=/data", "--server=http://a:1/", "--device=ios"});
    unsetenv("LUNKO_MAIL_API_KEY");

    const Device device = options.device();
    EXPECT_EQ(options.size->width, 800);
    EXPECT_EQ(options.size->height, 600);
    EXPECT_EQ(device.storageDirectory, "/data");
    EXPECT_EQ(device.deployment.webApiUrl, Deployment::at("http://a:1").webApiUrl);
    EXPECT_THAT(device.manufacturer, ::testing::HasSubstr("iOS"));
    EXPECT_EQ(device.mailApiKey, "secret");
}

TEST(DeviceOptionsTest, RefuseBadValues)
{
    for (const char* argument : {"--size=800", "--size=0x600", "--size=8x6x4", "--size=-8x6", "--size=99999x1",
                                 "--device=toaster", "--server=example.com", "--server=", "--storage="})
        EXPECT_THROW(parse({argument}), tools::UsageError) << argument;
}

} // namespace
} // namespace lunko::host
