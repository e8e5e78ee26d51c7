/*
 * Tells where in a rig a statement was written, and throws mistakes with the chain of template
 * uses that led there.
 */
#include "tools/art/rig/Statement.h"

#include <fmt/core.h>

namespace lunko::tools {

constexpr int MOST_USES_TOLD = 6;

std::string Origin::describe() const
{
    return fmt::format("{}:{}", file->path.string(), line);
}

void Origin::fail(std::string_view message) const
{
    std::string report(message);
    int told = 0;
    for (const Origin* use = usedAt.get(); use; use = use->usedAt.get()) {
        // Tells the first five uses and the outermost, so a chain of nine shows 1 to 5 and 9.
        if (++told < MOST_USES_TOLD || !use->usedAt)
            report += "\n    in the template used at " + use->describe();
    }
    throw SourceError(file->path.string(), line, report);
}

std::optional<std::string_view> Word::value() const
{
    const std::size_t equals = text.find('=');
    return equals == std::string::npos ? std::nullopt : std::optional(std::string_view(text).substr(equals + 1));
}

const std::string& Statement::name() const
{
    // A second word with '=' is an option, so 'bone alpha=1' has no name.
    if (words.size() < 2 || words[1].text.empty() || words[1].value())
        throw Mistake(fmt::format("'{}' needs a name", keyword()));
    return words[1].text;
}

void Diagnostics::throwIfAny() const
{
    if (!_reports.empty())
        throw SourceError(_reports);
}

} // namespace lunko::tools
