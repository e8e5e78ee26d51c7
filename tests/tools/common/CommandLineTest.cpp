/*
 * Checks how arguments are sorted into options and operands, and how runProgram turns the outcome
 * into output and an exit status. Both tests share one table of options, in which an empty second
 * field marks an option without a value.
 */
#include "tools/common/CommandLine.h"

#include <gmock/gmock.h>

namespace lunko::tools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::vector<Option> OPTIONS{{"--port", "N", "where to listen"}, {"--quiet", "", "say nothing"}};

TEST(CommandLine, TakesOptionsInEitherFormAmongOperands)
{
    // The "-1" looks like an option but follows --port, so it is taken as its value.
    const CommandLine commandLine({"a", "--port", "-1", "--quiet", "b", "--port=80"}, OPTIONS);
    EXPECT_THAT(commandLine.operands(), ElementsAre("a", "b"));
    EXPECT_THAT(commandLine.values("--port"), ElementsAre("-1", "80"));
    // The last value wins: -1 lies outside 0 to 100, yet the call returns 80 and does not fail.
    EXPECT_EQ(commandLine.integer("--port", 0, 100), 80);
    EXPECT_TRUE(commandLine.has("--quiet"));
}

TEST(CommandLine, AProgramAnswersHelpBadOptionsAndFailuresWithTheirOwnStatus)
{
    const struct {
        std::string argument;
        int status;
        std::string_view says;
    } cases[] = {
        {"--help", 0, "where to listen"},      {"--loud", 2, "unknown option --loud"},
        {"--port", 2, "--port needs a value"}, {"--port=8x", 2, "from 0 to 100, not '8x'"},
        {"--port=101", 2, "from 0 to 100"},    {"--quiet=1", 2, "takes no value"},
        {"extra", 2, "unexpected argument"},   {"--port=80", 1, "tool: it broke"},
    };
    for (auto [argument, status, says] : cases) {
        // data() has to be writable here, which is why the loop copies each case out of the const
        // array.
        char* argv[] = {nullptr, argument.data()};
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int result = runProgram({"tool", "Usage", OPTIONS}, 2, argv, [](const CommandLine& commandLine) -> int {
            // Of these arguments only --port=80 passes both checks and reaches the throw, which
            // gives status 1. Mistakes in the arguments give 2, and --help gives 0 without any
            // failure.
            commandLine.limitOperands(0);
            commandLine.integer("--port", 0, 100);
            throw std::runtime_error("it broke");
        });
        const std::string output = ::testing::internal::GetCapturedStdout();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, status) << argument;
        EXPECT_THAT(status == 0 ? output : errors, HasSubstr(std::string(says)));
    }
}

} // namespace
} // namespace lunko::tools
