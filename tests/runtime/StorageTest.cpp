#include "runtime/storage/Storage.h"

#include "runtime/core/Error.h"
#include "support/RuntimeTest.h"

#include <filesystem>

namespace lunko::testing {
namespace {

using StorageTest = RuntimeTest;

TEST_F(StorageTest, NoPathLeavesTheRoot)
{
    Storage storage(scratchPath("root"));
    using namespace std::string_literals;
    for (const std::string& path : {".."s, "../x"s, "a/../../x"s, "/etc/passwd"s, "a\0b"s}) {
        EXPECT_THROW(storage.save(path, "x"), IoError) << path;
        EXPECT_THROW(storage.removeDirectory(path), IoError) << path;
    }
    EXPECT_EQ(storage.nativePath("a/../..b//c/"), scratchPath("root/..b/c"));
}

TEST_F(StorageTest, AFailedSaveLeavesTheOldFile)
{
    Storage& storage = runtime().storage();
    storage.save("deep/down/file", "old");
    std::filesystem::create_symlink("/dev/full", storage.nativePath("deep/down/file.saving"));

    EXPECT_THROW(storage.save("deep/down/file", "new"), IoError);
    EXPECT_EQ(storage.read("deep/down/file"), "old");
}

} // namespace
} // namespace lunko::testing
