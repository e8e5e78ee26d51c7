/*
 * Keeps a register of figures by name and prints their results against their goals. A figure
 * enters itself when constructed, and measuring it runs its function with a fresh Report.
 */
#include "tools/bench/Figure.h"

#include <fmt/format.h>

namespace lunko::tools {

void Report::show(const std::string& what, double value, const std::string& unit)
{
    fmt::print("  {:<52}{:>9.3f} {}\n", what, value, unit);
}

void Report::check(const std::string& what, double value, const std::string& unit, double most)
{
    hold(what, value, unit, fmt::format("at most {}", most), value <= most);
}

void Report::checkAtLeast(const std::string& what, double value, const std::string& unit, double least)
{
    hold(what, value, unit, fmt::format("at least {}", least), value >= least);
}

void Report::hold(const std::string& what, double value, const std::string& unit, const std::string& goal, bool isMet)
{
    show(what, value, fmt::format("{:<6} {}: {}", unit, goal, isMet ? "met" : "MISSED"));
    // One missed goal settles the outcome, whatever is met later.
    _hasMetGoals = _hasMetGoals && isMet;
}

Figure::Figure(const std::string& name, std::string title, std::function<void(Report&)> measure)
    : _title(std::move(title)), _measure(std::move(measure))
{
    // The register keeps a bare pointer, so a figure must stay in place; a repeated name replaces
    // the earlier entry.
    list()[name] = this;
}

bool Figure::measure() const
{
    fmt::print("{}\n", _title);
    Report report;
    _measure(report);
    return report.hasMetGoals();
}

std::map<std::string, const Figure*>& Figure::list()
{
    // Made on first use, because figures in other source files may be constructed before a plain
    // global here would be.
    static std::map<std::string, const Figure*> figures;
    return figures;
}

} // namespace lunko::tools
