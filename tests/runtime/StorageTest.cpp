/*
 * Checks that storage paths stay under their root however they are spelled, and that a save
 * replaces a file only once the new contents have been written.
 */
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
    // The s suffix keeps the zero byte in the last path, where a plain literal would end after
    // "a".
    for (const std::string& path : {".."s, "../x"s, "a/../../x"s, "/etc/passwd"s, "a\0b"s}) {
        EXPECT_THROW(storage.save(path, "x"), IoError) << path;
        EXPECT_THROW(storage.removeDirectory(path), IoError) << path;
    }
    // Two dots climb only when they are a whole name, so "..b" and "..c" are ordinary names.
    // Doubled and trailing slashes vanish.
    const std::pair<std::string, std::string> paths[] = {
        {"a/../..b//c/", "root/..b/c"},
        {"a/b/c.mp3", "root/a/b/c.mp3"},
        {"a/b/", "root/a/b"},
        {"./a/./b", "root/a/b"},
        {"a/.b/..c", "root/a/.b/..c"},
        {"", "root"},
        {".", "root"},
    };
    for (const auto& [path, native] : paths)
        EXPECT_EQ(storage.nativePath(path), scratchPath(native)) << path;
}

TEST_F(StorageTest, AFailedSaveLeavesTheOldFile)
{
    Storage& storage = runtime().storage();
    storage.save("deep/down/file", "old");
    // The save writes to this name first, and /dev/full refuses writes as a full disk would, so
    // the old file is never replaced.
    std::filesystem::create_symlink("/dev/full", storage.nativePath("deep/down/file.saving"));

    EXPECT_THROW(storage.save("deep/down/file", "new"), IoError);
    EXPECT_EQ(storage.read("deep/down/file"), "old");
}

} // namespace
} // namespace lunko::testing
