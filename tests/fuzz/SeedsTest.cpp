/*
 * Runs each seed through its target whole, which must accept it, and then every shorter beginning
 * of it, down to nothing.
 */
#include "FuzzTargets.h"
#include "tools/common/Files.h"

#include <gtest/gtest.h>

namespace lunko::testing {
namespace {

TEST(FuzzTargetsTest, EachAcceptsItsSeedsAndSurvivesTheirTruncations)
{
    FuzzTargets targets;
    for (const FuzzTargets::Target& target : FuzzTargets::all())
        for (const auto& seed : std::filesystem::directory_iterator(std::filesystem::path(LUNKO_SEEDS) / target.name)) {
            const std::string input = tools::readFile(seed);
            EXPECT_TRUE(targets.run(target, input)) << seed;
            // Whether a beginning is accepted does not matter; an exception that escapes fails the
            // test.
            for (std::size_t length = 0; length < input.size(); ++length)
                targets.run(target, std::string_view(input).substr(0, length));
        }
}

} // namespace
} // namespace lunko::testing
