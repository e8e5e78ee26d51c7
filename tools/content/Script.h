#pragma once

#include "tools/common/Outline.h"

#include <array>
#include <span>

namespace lunko::tools {

using Languages = std::span<const std::string_view>;
inline constexpr auto LANGUAGES = std::to_array<std::string_view>({"en", "fr", "ar", "de", "it"});

/// The named lines of the files `<folder>/<language>/*<extension>`: narrations or texts.
class Script {
public:
    struct Entry {
        OutlineLine line;
        std::string name;
        std::string language;
        std::string text;
        std::filesystem::path folder; ///< Where its file lies.
    };

    /// Throws, naming file and line, when a name stands twice in one language or is missing from another.
    Script(const std::filesystem::path& folder, std::string_view extension, Languages languages = LANGUAGES);

    Languages languages() const { return _languages; }
    std::vector<std::string> names() const;
    const Entry& entry(const std::string& name, std::string_view language) const;

    /// Fails at the line that asks for it unless there is an entry of that name.
    void require(const std::string& name, const OutlineLine& asker) const;

private:
    void add(Entry entry);

    Languages _languages;
    std::map<std::string, std::map<std::string, Entry, std::less<>>> _entries; ///< By name, then language.
};

/// Fails at the line unless the name can be a file's name, on the server and on a device.
const std::string& plainName(const std::string& name, const OutlineLine& line);

} // namespace lunko::tools
