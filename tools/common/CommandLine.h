#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lunko::tools {

/// A program was called wrongly. `runProgram` answers it with exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Option {
    std::string name;      ///< With its dashes: "--out".
    std::string valueName; ///< "FILE", or empty for a switch.
    std::string help;
};

/// The arguments of a program: options (`--name value` or `--name=value`) among plain operands.
class CommandLine {
public:
    /// Throws `UsageError` for an option that is not among `options` or lacks its value.
    CommandLine(const std::vector<std::string>& arguments, const std::vector<Option>& options);

    const std::vector<std::string>& operands() const { return _operands; }
    /// Throws `UsageError`, naming `what` is missing, when there is no such operand.
    const std::string& operand(std::size_t index, std::string_view what) const;
    /// Throws `UsageError` when there are more than `count` operands.
    void limitOperands(std::size_t count) const;

    bool has(std::string_view name) const { return value(name).has_value(); }
    /// The last value given.
    std::optional<std::string> value(std::string_view name) const;
    std::vector<std::string> values(std::string_view name) const;
    /// Throws `UsageError` unless the value is a whole number from `least` to `most`.
    std::optional<long> integer(std::string_view name, long least, long most) const;

private:
    std::vector<std::pair<std::string, std::string>> _given;
    std::vector<std::string> _operands;
};

struct Program {
    std::string name;
    std::string usage; ///< What `--help` prints above the options.
    std::vector<Option> options;
};

/// The whole of a `main`: answers `--help`, runs `body`, and reports what it throws on standard error, with exit
/// status 2 for a `UsageError` and 1 for anything else.
int runProgram(const Program& program, int argc, char** argv, const std::function<int(const CommandLine&)>& body);

} // namespace lunko::tools
