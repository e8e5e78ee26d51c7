/*
 * Looks up variables and templates through linked scopes. Both kinds of lookup go through search,
 * which tries a scope and then, depth first, those in its `outer` list; the nearest match wins.
 * When nothing matches, the same walk gathers all visible names for the suggestion in the Mistake.
 */
#include "tools/art/rig/Scope.h"

#include <fmt/core.h>

#include <algorithm>

namespace lunko::tools {

namespace {

/// Visits the scope and all that it can see, nearest first and each once, until `visit` returns true.
bool search(const Scope& scope, std::vector<const Scope*>& seen, const auto& visit)
{
    // Files may include each other, so the links can form a circle; `seen` ends the walk there.
    if (std::ranges::count(seen, &scope) > 0)
        return false;
    seen.push_back(&scope);
    return visit(scope) || std::ranges::any_of(scope.outer, [&](auto* outer) { return search(*outer, seen, visit); });
}

template <typename Table>
const typename Table::mapped_type* findIn(const Scope& start, Table Scope::*table, std::string_view name)
{
    const typename Table::mapped_type* value = nullptr;
    std::vector<const Scope*> seen;
    search(start, seen, [&](const Scope& scope) {
        const auto entry = (scope.*table).find(name);
        // A pointer tells a variable that holds empty text from one that does not exist.
        value = entry == (scope.*table).end() ? nullptr : &entry->second;
        return value != nullptr;
    });
    return value;
}

std::vector<std::string> visibleNames(const Scope& start, auto table)
{
    std::vector<std::string> names;
    std::vector<const Scope*> seen;
    search(start, seen, [&](const Scope& scope) {
        std::ranges::copy(namesIn(scope.*table), std::back_inserter(names));
        return false;
    });
    return names;
}

} // namespace

const std::string* Scope::findVariable(std::string_view name) const
{
    return findIn(*this, &Scope::variables, name);
}

const std::string& Scope::variable(std::string_view name) const
{
    if (const std::string* value = findVariable(name))
        return *value;
    const std::vector<std::string> known = visibleNames(*this, &Scope::variables);
    for (const std::string& start : known) {
        // `_` can be part of a name, so `$size_x` asks for `size_x`. If only `size` is known, the
        // hint is `${size}_x`.
        if (name.starts_with(start + '_'))
            throw Mistake(
                fmt::format("unknown variable '{}'; did you mean ${{{}}}{}?", name, start, name.substr(start.size())));
    }
    throw Mistake(fmt::format("unknown variable '{}'{}", name, suggestion(name, known)));
}

const Template& Scope::templateNamed(std::string_view name) const
{
    if (const Template* found = findIn(*this, &Scope::templates, name))
        return *found;
    throw Mistake(fmt::format("no template '{}' here or in an included file{}", name,
                              suggestion(name, visibleNames(*this, &Scope::templates))));
}

} // namespace lunko::tools
