/*
 * Measures figures and turns their outcome into the exit status. A single figure runs in this
 * process. Several are each given to a new run of this same program, which then gets one name and
 * so measures it itself.
 */
#include "tools/bench/Figure.h"
#include "tools/common/CommandLine.h"
#include "tools/desktop/VirtualDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

using namespace lunko::tools;

namespace {

bool measureApart(const std::string& name)
{
    ChildProcess process({"/proc/self/exe", name});
    while (!process.waitForExit()) {
    }
    std::cout << process.output() << std::endl;
    std::cerr << process.errors();
    return process.exitStatus() == 0;
}

int measure(const CommandLine& line)
{
    std::vector<std::string> names = line.operands();
    for (const std::string& name : names)
        if (!Figure::all().contains(name))
            throw UsageError("there is no figure \"" + name + '"');
    if (names.empty())
        for (const auto& [name, figure] : Figure::all())
            names.push_back(name);

    std::optional<VirtualDisplay> display;
    // An empty DISPLAY counts as none. `display` is declared outside the condition so that it
    // lasts until the measures are done.
    if (const char* given = std::getenv("DISPLAY"); !given || !*given)
        setenv("DISPLAY", display.emplace(VirtualDisplay::Options{}).name().c_str(), true);

    if (names.size() == 1)
        return Figure::all().at(names[0])->measure() ? 0 : 1;
    // count_if goes through every name, so a miss does not keep the later figures from being
    // measured.
    return std::ranges::count_if(names, measureApart) == std::ssize(names) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string usage = "lunko-bench [FIGURE...]\n\n"
                        "Measures these figures, or those named, each beside its yardstick. The exit status is 1 when\n"
                        "one misses its goal. Without a display it starts one of its own.\n";
    for (const auto& [name, figure] : Figure::all())
        usage += fmt::format("\n  {:<14}{}", name, figure->title());
    return runProgram({"lunko-bench", usage, {}}, argc, argv, measure);
}
