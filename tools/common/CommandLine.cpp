/*
 * Sorts arguments into operands and name-value pairs in one pass, keeps both in the order given
 * and looks them up on request. runProgram() adds `--help`, parses and calls the body. A
 * UsageError from the parser or from a lookup in the body reaches the same handler.
 */
#include "tools/common/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace lunko::tools {

CommandLine::CommandLine(const std::vector<std::string>& arguments, const std::vector<Option>& options)
{
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // A lone `-` and an empty argument are operands; `-5` is looked up as an option.
        if (argument->size() < 2 || !argument->starts_with('-')) {
            _operands.push_back(*argument);
            continue;
        }
        // Splits at the first `=`: `--out=a=b` names `--out` with the value `a=b`. Without one,
        // npos makes substr() take the whole argument.
        const std::size_t equals = argument->find('=');
        const std::string name = argument->substr(0, equals);
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end())
            throw UsageError("unknown option " + name);

        if (option->valueName.empty()) {
            if (equals != std::string::npos)
                throw UsageError(name + " takes no value");
            // The empty value still makes has() true.
            _given.emplace_back(name, "");
        } else if (equals != std::string::npos) {
            _given.emplace_back(name, argument->substr(equals + 1));
        } else if (++argument != arguments.end()) {
            // The next argument is the value even when it begins with a dash, and the loop then
            // goes on behind it.
            _given.emplace_back(name, *argument);
        } else {
            throw UsageError(fmt::format("{} needs a value: {} {}", name, name, option->valueName));
        }
    }
}

const std::string& CommandLine::operand(std::size_t index, std::string_view what) const
{
    if (index >= _operands.size())
        throw UsageError(fmt::format("{} is missing", what));
    return _operands[index];
}

void CommandLine::limitOperands(std::size_t count) const
{
    if (_operands.size() > count)
        throw UsageError("unexpected argument " + _operands[count]);
}

std::optional<std::string> CommandLine::value(std::string_view name) const
{
    const std::vector<std::string> all = values(name);
    return all.empty() ? std::nullopt : std::optional(all.back());
}

std::vector<std::string> CommandLine::values(std::string_view name) const
{
    std::vector<std::string> found;
    for (const auto& [givenName, givenValue] : _given) {
        if (givenName == name)
            found.push_back(givenValue);
    }
    return found;
}

std::optional<long> CommandLine::integer(std::string_view name, long least, long most) const
{
    const std::optional<std::string> text = value(name);
    if (!text)
        return std::nullopt;
    long number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // `stop` short of the end turns down `12x`; a number too large for long comes back as an
    // error.
    if (error != std::errc{} || stop != end || number < least || number > most)
        throw UsageError(fmt::format("{} takes a whole number from {} to {}, not '{}'", name, least, most, *text));
    return number;
}

static void printHelp(const Program& program, const std::vector<Option>& options)
{
    // The widest name and value name with the blank between them, so that the help texts line up.
    std::size_t width = 0;
    for (const Option& option : options)
        width = std::max(width, option.name.size() + option.valueName.size() + 1);
    fmt::print("{}\n\nOptions:\n", program.usage);
    for (const Option& option : options)
        fmt::print("  {:<{}}  {}\n", option.name + " " + option.valueName, width, option.help);
}

int runProgram(const Program& program, int argc, char** argv, const std::function<int(const CommandLine&)>& body)
{
    std::vector<Option> options = program.options;
    options.push_back({"--help", "", "show this text"});
    try {
        const CommandLine commandLine({argv + 1, argv + argc}, options);
        // The whole line is parsed before this, so an unknown option beside `--help` still ends
        // with status 2.
        if (!commandLine.has("--help"))
            return body(commandLine);
        printHelp(program, options);
        return 0;
    } catch (const UsageError& error) {
        // This handler stands first because a UsageError is a std::exception too, and the next one
        // would answer it with 1.
        fmt::print(stderr, "{0}: {1}\nTry '{0} --help'.\n", program.name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return 1;
    }
}

} // namespace lunko::tools
