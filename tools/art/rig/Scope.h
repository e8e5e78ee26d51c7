#pragma once

#include "tools/art/rig/RigText.h"
#include "tools/art/rig/Statement.h"

namespace lunko::tools {

struct Scope;

struct Template {
    const Line* line;
    const Scope* scope; ///< Where it is defined.
    std::vector<std::string> sheets;
};

/// The names that a file or an indented block defines, and where to look for those that it does not.
struct Scope {
    const SourceFile* file = nullptr;
    std::shared_ptr<const Origin> usedAt;
    std::vector<std::string> sheets;
    bool holdsTracks = false;

    std::map<std::string, std::string, std::less<>> variables;
    std::map<std::string, Template, std::less<>> templates;
    /// In the order searched: the block around it, a template's user, the files that it includes.
    std::vector<const Scope*> outer;

    Scope nested() const { return {file, usedAt, sheets, holdsTracks, {}, {}, {this}}; }
    Origin originOf(const Line& line) const { return {file, line.number, sheets, usedAt}; }

    const std::string* findVariable(std::string_view name) const;
    /// Both throw a `Mistake` when there is none.
    const std::string& variable(std::string_view name) const;
    const Template& templateNamed(std::string_view name) const;
};

} // namespace lunko::tools
