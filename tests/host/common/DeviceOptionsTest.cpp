#include "host/common/DeviceOptions.h"

#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/desktop/ChildProcess.h"

#include <gmock/gmock.h>

namespace lunko::host {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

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

TEST(DeviceOptionsTest, RefuseBadValuesByName)
{
    const tools::TemporaryFolder folder;
    const std::string file = folder / "file";
    tools::writeFile(file, "kept");
    for (const std::string& argument : std::vector<std::string>{
             "--size=800", "--size=0x600", "--size=8x6x4", "--size=-8x6", "--size=99999x1", "--device=toaster",
             "--server=example.com", "--server=", "--storage=", "--storage=" + file, "--storage=" + file + "/a/b"}) {
        const std::string value = argument.substr(argument.find('=') + 1);
        EXPECT_THAT([&] { parse({argument}); }, ThrowsMessage<tools::UsageError>(HasSubstr(value)));
    }
    EXPECT_EQ(tools::readFile(file), "kept");
}

TEST(DeviceOptionsTest, AStorageDirectoryIsMadeLaterAndALinkToOneIsOne)
{
    const tools::TemporaryFolder folder;
    fs::create_directory_symlink(folder.path(), folder / "link");
    for (const std::string storage : {folder / "a/b/c", folder / "link", folder / "link/a/b"})
        EXPECT_EQ(parse({"--storage=" + storage}).storageDirectory, storage);
    EXPECT_FALSE(fs::exists(folder / "a"));
}

TEST(DeviceOptionsTest, AProgramWhoseStorageIsAFileStopsAtOnceAndWritesNothing)
{
    const tools::TemporaryFolder folder;
    const fs::path file = folder / "file";
    tools::writeFile(file, "kept");
    for (const fs::path& storage : {file, file / "a"}) {
        tools::ChildProcess program({executableDirectory() + "/../../bin/lunko-drive", "--storage", storage});
        EXPECT_EQ(program.waitForExit(), 2);
        EXPECT_THAT(program.errors(), HasSubstr(storage.string()));
    }
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(folder.path()), {}), ElementsAre(file));
    EXPECT_EQ(tools::readFile(file), "kept");
}

} // namespace
} // namespace lunko::host
