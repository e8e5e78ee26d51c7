#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lunko::tools {

using Sink = std::function<void(std::string_view bytes)>;

/// Runs a program, with no shell between, while `feed` writes its standard input. Throws, with what the program
/// printed, unless it succeeds.
void runSubprocess(const std::vector<std::string>& command, const std::function<void(const Sink&)>& feed = {});

} // namespace lunko::tools
