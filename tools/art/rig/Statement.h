#pragma once

#include "tools/art/SourceError.h"
#include "tools/art/SourceTree.h"

#include <span>

namespace lunko::tools {

/// Where a statement was written, and how a template brought it to where it is.
struct Origin {
    const SourceFile* file = nullptr;
    int line = 0;
    std::vector<std::string> sheets;      ///< Named by the `sheet` lines above it, the latest first.
    std::shared_ptr<const Origin> usedAt; ///< The `use` of the template that it stands in.

    /// The file that made it, by writing it or by using its template.
    const SourceFile* owner() const { return usedAt ? usedAt->owner() : file; }
    std::string describe() const;
    [[noreturn]] void fail(std::string_view message) const;

    /// Runs `work`, and reports a `Mistake` as made here.
    decltype(auto) blame(const auto& work) const
    {
        try {
            return work();
        } catch (const Mistake& mistake) {
            fail(mistake.what());
        }
    }
};

struct Word {
    std::string text;
    bool isSubstituted = false; ///< Some of it came from a variable, so perhaps from the user of a template.

    /// What stands before and after its first `=`.
    std::string_view key() const { return std::string_view(text).substr(0, text.find('=')); }
    std::optional<std::string_view> value() const;
};

/// A line of a rig once templates, tables and sums have been worked out.
struct Statement {
    std::vector<Word> words; ///< At least one.
    Origin origin;
    std::vector<Statement> children;
    double delay = 0; ///< From the `use`s that a track came through.
    double speed = 1;

    const std::string& keyword() const { return words[0].text; }
    /// The second word. Throws a `Mistake` when there is none.
    const std::string& name() const;
    std::span<const Word> options() const { return std::span(words).subspan(std::min<std::size_t>(2, words.size())); }
};

/// Gathers mistakes, so that one run tells of many.
class Diagnostics {
public:
    /// Runs `work` and notes what it fails with. Returns whether all went well.
    bool attempt(const Origin& origin, const auto& work)
    {
        try {
            origin.blame(work);
            return true;
        } catch (const SourceError& error) {
            _reports.emplace_back(error.what());
            return false;
        }
    }

    void throwIfAny() const;

private:
    std::vector<std::string> _reports;
};

/// The value for `name` in a table of pairs. Throws a `Mistake` that calls the name a `kind` when there is none.
const auto& lookUp(const auto& table, std::string_view name, std::string_view kind)
{
    for (const auto& entry : table) {
        if (entry.first == name)
            return entry.second;
    }
    throw Mistake("unknown " + std::string(kind) + " '" + std::string(name) + "'" + suggestion(name, namesIn(table)));
}

} // namespace lunko::tools
