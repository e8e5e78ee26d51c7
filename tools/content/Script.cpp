/*
 * Reads each file of the given extension into entries kept by name and then by language, the
 * language being the first component of the file's relative path. Lines are split, checked and
 * added one by one; only when all files are in can missing translations be told. The constructor
 * thus leaves each name with an entry in each language asked for, and `entry()` relies on that.
 */
#include "tools/content/Script.h"

#include "tools/common/Files.h"

#include <fmt/core.h>

#include <algorithm>

namespace lunko::tools {
namespace {

/// The first word, or what stands in double quotes, is the name; the rest is the text.
std::pair<std::string, std::string> nameAndText(const OutlineLine& line)
{
    if (!line.children.empty())
        line.children.front().fail("nothing nests here; end a line with '\\' to continue it");
    const std::size_t quotes = line.text.starts_with('"') ? 1 : 0;
    // For `"good day" Hello`, `quotes` is 1 and `end` is 9, so the name is the 8 characters from
    // 1, and the text starts at 11. With no closing quote `end` is the whole length, no text is
    // found and the line fails.
    const std::size_t end = std::min(line.text.find_first_of(quotes ? "\"" : " \t", 1), line.text.size());
    const std::size_t text = line.text.find_first_not_of(" \t", end + quotes);
    if (text == std::string::npos)
        line.fail("expected a name and a text");
    return {line.text.substr(quotes, end - quotes), line.text.substr(text)};
}

} // namespace

Script::Script(const std::filesystem::path& folder, std::string_view extension, Languages languages)
    : _languages(languages)
{
    for (const auto& file : findFiles(folder, extension)) {
        const std::string language = *file.begin();
        for (const OutlineLine& line : readOutline(folder / file)) {
            if (std::ranges::count(languages, language) == 0)
                line.fail(fmt::format("this file belongs in a language's folder, such as {}/", languages.front()));
            auto [name, text] = nameAndText(line);
            add({line, plainName(name, line), language, std::move(text), (folder / file).parent_path()});
        }
    }
    for (const auto& [name, translations] : _entries) {
        for (const std::string_view language : languages) {
            if (!translations.contains(language))
                translations.begin()->second.line.fail(fmt::format("'{}' is missing from {}/", name, language));
        }
    }
}

void Script::add(Entry entry)
{
    // An existing entry stays as it was, so the message can point to the first definition.
    const auto [known, isNew] = _entries[entry.name].try_emplace(entry.language, entry);
    if (!isNew)
        entry.line.fail(fmt::format("'{}' is already defined at {}", entry.name, known->second.line.place));
}

std::vector<std::string> Script::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : _entries)
        names.push_back(entry.first);
    return names;
}

const Script::Entry& Script::entry(const std::string& name, std::string_view language) const
{
    // Throws `std::out_of_range` for an unknown name; `require()` beforehand gives an error with a
    // line instead.
    return _entries.at(name).at(std::string(language));
}

void Script::require(const std::string& name, const OutlineLine& asker) const
{
    if (!_entries.contains(name))
        asker.fail(fmt::format("there is no narration '{}'", name));
}

const std::string& plainName(const std::string& name, const OutlineLine& line)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        line.fail(fmt::format("'{}' cannot be the name of a file", name));
    return name;
}

} // namespace lunko::tools
