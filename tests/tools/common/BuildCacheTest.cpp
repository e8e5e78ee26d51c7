/*
 * Checks a cache that keeps strings in a folder under the inputs they were made from, and a loop
 * that runs jobs in parallel. The cache tests hand in a maker of a known string, so what comes
 * back tells whether it was kept or made anew.
 */
#include "tools/common/BuildCache.h"

#include "tools/common/Files.h"
#include "tools/common/Parallel.h"
#include "tools/common/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace lunko::tools {
namespace {

std::string obtain(const BuildCache& cache, const std::vector<std::string_view>& inputs, std::string fresh)
{
    return cache.obtain(inputs, [&] { return fresh; });
}

TEST(BuildCache, KeepsAResultForItsInputsUntilItGoesUnused)
{
    const TemporaryFolder folder;
    const BuildCache cache(folder.path());
    // Both lists join to "abc", so the cache has to tell inputs apart by where one ends and the
    // next begins.
    EXPECT_EQ(obtain(cache, {"ab", "c"}, "first"), "first");
    EXPECT_EQ(obtain(cache, {"a", "bc"}, "second"), "second");

    // Both entries look three weeks old, then one of them is obtained. That use has to renew it,
    // since prune() must spare it and drop the other.
    for (const auto& entry : findFiles(folder.path(), ""))
        last_write_time(folder / entry, last_write_time(folder / entry) - std::chrono::weeks(3));
    EXPECT_EQ(obtain(cache, {"ab", "c"}, "again"), "first");
    cache.prune();
    EXPECT_EQ(obtain(cache, {"ab", "c"}, "again"), "first");
    EXPECT_EQ(obtain(cache, {"a", "bc"}, "again"), "again");
}

TEST(BuildCache, WorksWithoutAFolderToWriteTo)
{
    // Nothing can be created below /dev/null, as it is not a folder, yet the made result still has
    // to come back.
    EXPECT_EQ(obtain(BuildCache("/dev/null/cache"), {"a"}, "made"), "made");
}

TEST(ParallelFor, RunsEveryJobAndThrowsTheFirstFailure)
{
    std::vector<int> runs(100);
    const auto job = [&](std::size_t index) {
        ++runs[index];
        // Jobs 29, 59 and 89 fail. The failure of 29 is the one reported, and the jobs after it
        // still run, once each.
        if (index % 30 == 29)
            throw std::runtime_error(std::to_string(index));
    };
    EXPECT_THAT([&] { parallelFor(runs.size(), job); }, ::testing::ThrowsMessage<std::runtime_error>("29"));
    EXPECT_THAT(runs, ::testing::Each(1));
}

} // namespace
} // namespace lunko::tools
