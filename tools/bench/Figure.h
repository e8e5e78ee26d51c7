#pragma once

#include <functional>
#include <map>
#include <string>

namespace lunko::tools {

/// Prints what a figure has measured, and remembers whether it met its goals.
class Report {
public:
    /// A measure or its yardstick.
    void show(const std::string& what, double value, const std::string& unit);
    /// A measure that is to be no more than `most`.
    void check(const std::string& what, double value, const std::string& unit, double most);
    /// A measure that is to be at least `least`.
    void checkAtLeast(const std::string& what, double value, const std::string& unit, double least);

    bool hasMetGoals() const { return _hasMetGoals; }

private:
    void hold(const std::string& what, double value, const std::string& unit, const std::string& goal, bool isMet);

    bool _hasMetGoals = true;
};

/// One thing that lunko-bench measures. A file of figures/ lists one by defining it as a constant. Each is measured in
/// a process of its own that has a display, so it may make any host.
class Figure {
public:
    Figure(const std::string& name, std::string title, std::function<void(Report&)> measure);

    /// By name.
    static const std::map<std::string, const Figure*>& all() { return list(); }

    const std::string& title() const { return _title; }
    /// Prints it, and tells whether it met its goals.
    bool measure() const;

private:
    static std::map<std::string, const Figure*>& list();

    std::string _title;
    std::function<void(Report&)> _measure;
};

} // namespace lunko::tools
