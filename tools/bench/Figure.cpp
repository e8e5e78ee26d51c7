#include "tools/bench/Figure.h"

#include <fmt/format.h>

namespace lunko::tools {

void Report::show(const std::string& what, double value, const std::string& unit)
{
    fmt::print("  {:<52}{:>9.3f} {}\n", what, value, unit);
}

void Report::check(const std::string& what, double value, const std::string& unit, double most)
{
    const bool isMet = value <= most;
    show(what, value, fmt::format("{:<6} at most {}: {}", unit, most, isMet ? "met" : "MISSED"));
    _hasMetGoals = _hasMetGoals && isMet;
}

Figure::Figure(const std::string& name, std::string title, std::function<void(Report&)> measure)
    : _title(std::move(title)), _measure(std::move(measure))
{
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
    static std::map<std::string, const Figure*> figures;
    return figures;
}

} // namespace lunko::tools
