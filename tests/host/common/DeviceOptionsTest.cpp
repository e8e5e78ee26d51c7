/*
 * Checks how arguments become a device, and what whole programs do with a storage folder that they
 * can or cannot use. The first tests call parse() in this process; the later ones start the built
 * programs and judge them by exit code, error output and what lies on the disk afterwards. For
 * OrdinaryUserTest, runsIn() pairs each way of starting a program with the storage it should lead
 * to, and start() runs it as a user to whom permissions apply.
 */
#include "host/common/DeviceOptions.h"

#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/desktop/ChildProcess.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace lunko::host {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using tools::ChildProcess;

// A bad value leaves it as the tools::UsageError that the tests wait for.
DeviceOptions parse(const std::vector<std::string>& arguments)
{
    DeviceOptions options;
    options.read(tools::CommandLine(arguments, DeviceOptions::commandLineOptions()));
    return options;
}

TEST(DeviceOptionsTest, DescribeTheDevice)
{
    const tools::TemporaryFolder storage;
    setenv("LUNKO_MAIL_API_KEY", "secret", 1);
    const DeviceOptions options =
        parse({"--size=800x600", "--storage=" + storage.path().string(), "--server=http://a:1/", "--device=ios"});
    // The key is gone before device() is called, so it must have been kept while the options were
    // read.
    unsetenv("LUNKO_MAIL_API_KEY");

    const Device device = options.device();
    EXPECT_EQ(options.size->width, 800);
    EXPECT_EQ(options.size->height, 600);
    EXPECT_EQ(device.storageDirectory, storage.path());
    // The slash at the end of the argument makes no difference to the address.
    EXPECT_EQ(device.deployment.webApiUrl, Deployment::at("http://a:1").webApiUrl);
    EXPECT_THAT(device.manufacturer, ::testing::HasSubstr("iOS"));
    EXPECT_EQ(device.mailApiKey, "secret");
}

TEST(DeviceOptionsTest, RefuseBadValuesByName)
{
    const tools::TemporaryFolder folder;
    const std::string file = folder / "file";
    tools::writeFile(file, "kept");
    // Among the sizes, 0x600 is a width of 0 and a height of 600, not a hexadecimal number. The
    // last two storages are a file and a folder that would have to lie beneath that file.
    for (const std::string& argument : std::vector<std::string>{
             "--size=800", "--size=0x600", "--size=8x6x4", "--size=-8x6", "--size=99999x1", "--device=toaster",
             "--server=example.com", "--server=", "--storage=", "--storage=" + file, "--storage=" + file + "/a/b"}) {
        // For "--size=800" this is "800", which the message has to repeat. An empty value is found
        // in any message, so there the kind of the error decides.
        const std::string value = argument.substr(argument.find('=') + 1);
        EXPECT_THAT([&] { parse({argument}); }, ThrowsMessage<tools::UsageError>(HasSubstr(value)));
    }
    EXPECT_EQ(tools::readFile(file), "kept");
}

TEST(DeviceOptionsTest, AStorageDirectoryIsMadeLaterAndALinkToOneIsOne)
{
    const tools::TemporaryFolder folder;
    fs::create_directory_symlink(folder.path(), folder / "link");
    // The path is kept as it was given, with its link unresolved.
    for (const std::string storage : {folder / "a/b/c", folder / "link", folder / "link/a/b"})
        EXPECT_EQ(parse({"--storage=" + storage}).storageDirectory, storage);
    // Reading the options creates nothing, not even the first missing folder.
    EXPECT_FALSE(fs::exists(folder / "a"));
}

TEST(DeviceOptionsTest, AProgramWhoseStorageIsAFileStopsAtOnceAndWritesNothing)
{
    const tools::TemporaryFolder folder;
    const fs::path file = folder / "file";
    tools::writeFile(file, "kept");
    // The second path lies beneath a file, so it can never be made.
    for (const fs::path& storage : {file, file / "a"}) {
        tools::ChildProcess program({executableDirectory() + "/../../bin/lunko-drive", "--storage", storage});
        EXPECT_EQ(program.waitForExit(), 2);
        EXPECT_THAT(program.errors(), HasSubstr(storage.string()));
    }
    // The file is still the folder's sole entry, so the programs left nothing beside it either.
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(folder.path()), {}), ElementsAre(file));
    EXPECT_EQ(tools::readFile(file), "kept");
}

/// Runs the programs as a user whom the folders' permissions hold. Root, who writes anywhere, runs them as nobody with
/// one right kept, to read and look into any folder, so that a program reaches its package wherever the build lies.
class OrdinaryUserTest : public ::testing::Test {
protected:
    // One way to start a program. The storage is what the arguments or the environment should lead
    // it to, and what its error must name.
    struct Run {
        std::string program;
        std::vector<std::string> arguments;
        tools::Environment environment;
        fs::path storage;
    };

    OrdinaryUserTest()
    {
        fs::create_directory(closed());
        // Takes away the right to write alone, so that the test can still list the folder and see
        // that it is empty.
        fs::permissions(closed(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        fs::create_directory(open());
        // Set after the folder is made, because the umask may have held back some rights, and
        // nobody needs those of others when root runs the test.
        fs::permissions(open(), fs::perms::all);
    }

    /// No one but root may write in it.
    fs::path closed() const { return _folder / "closed"; }
    /// Anyone may. It is the home folder unless a run says otherwise.
    fs::path open() const { return _folder / "open"; }

    /// lunko-drive, and the application in its window where that is built.
    static std::vector<std::string> programs()
    {
        std::vector<std::string> programs{executableDirectory() + "/../../bin/lunko-drive"};
        if (const auto program = windowProgram())
            programs.push_back(*program);
        return programs;
    }

    // Without the window program, its runs drop out and those of lunko-drive remain.
    static std::optional<std::string> windowProgram()
    {
#ifdef LUNKO_WINDOW_PROGRAM
        return LUNKO_WINDOW_PROGRAM;
#else
        return std::nullopt;
#endif
    }

    /// Each program on storage yet to be made in the folder, and the application in its window on its default storage
    /// with the folder for its home.
    static std::vector<Run> runsIn(const fs::path& folder)
    {
        std::vector<Run> runs;
        for (const std::string& program : programs()) {
            // Each program gets a folder of its own, so that what one has made cannot pass for the
            // work of the next: lunko-drive in closed() has closed/lunko-drive/storage.
            const fs::path storage = folder / fs::path(program).filename() / "storage";
            runs.push_back({program, {"--storage", storage}, {}, storage});
        }
        if (const auto program = windowProgram())
            runs.push_back({*program, {}, {{"HOME", folder}}, folder / ".local/share/lunkotown"});
        return runs;
    }

    /// As that user, at home in `open()`. The application in its window runs off the screen.
    ChildProcess start(const Run& run) const
    {
        std::vector<std::string> command{run.program};
        command.insert(command.end(), run.arguments.begin(), run.arguments.end());
        // setpriv goes in front and runs the rest of the command. The right must be inheritable
        // before it can be ambient, and ambient to outlast the start of an ordinary program by a
        // user other than root.
        if (geteuid() == 0)
            command.insert(command.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                             "--inh-caps=+dac_read_search", "--ambient-caps=+dac_read_search"});
        tools::Environment environment = run.environment;
        // Merging leaves entries that are already there, so a run that sets HOME or XDG_DATA_HOME
        // keeps its own value over these defaults.
        environment.merge(tools::Environment{{"HOME", open()},
                                             {"XDG_DATA_HOME", ""},
                                             {"QT_QPA_PLATFORM", "offscreen"},
                                             {"DBUS_SESSION_BUS_ADDRESS", ""},
                                             {"PULSE_SERVER", "unix:/dev/null"}});
        return ChildProcess(command, environment);
    }

private:
    tools::TemporaryFolder _folder;
};

TEST_F(OrdinaryUserTest, StorageThatTheUserCannotWriteIsRefusedByNameAndNothingIsWritten)
{
    std::vector<Run> runs = runsIn(closed());
    for (const std::string& program : programs())
        runs.push_back({program, {"--storage", closed()}, {}, closed()});
    // Here the data folder is named directly, while HOME stays the writable open().
    if (const auto program = windowProgram())
        runs.push_back({*program, {}, {{"XDG_DATA_HOME", closed() / "data"}}, closed() / "data/lunkotown"});

    for (const Run& run : runs) {
        ChildProcess program = start(run);
        EXPECT_EQ(program.waitForExit(), 2) << run.program << " on " << run.storage;
        // The quotation marks make the whole path count: a message that names just the parent
        // folder does not match.
        EXPECT_THAT(program.errors(), HasSubstr("'" + run.storage.string() + "'"));
    }
    EXPECT_TRUE(fs::is_empty(closed()));
    // The home folder was writable all along, so this shows that no program fell back to it.
    EXPECT_TRUE(fs::is_empty(open()));
}

TEST_F(OrdinaryUserTest, StorageThatTheUserCanWriteIsMadeWhenFirstUsed)
{
    for (const Run& run : runsIn(open())) {
        ChildProcess program = start(run);
        // lunko-drive starts the application on its first command.
        program.writeLine("wait 10");
        EXPECT_TRUE(program.waitForLine("Startup")) << run.program << " on " << run.storage << ": " << program.errors();
        // The folder may appear later than the line, so the test polls for it.
        EXPECT_TRUE(tools::waitUntil([&] { return fs::exists(run.storage / "logging"); }, &program)) << run.storage;
    }
}

} // namespace
} // namespace lunko::host
