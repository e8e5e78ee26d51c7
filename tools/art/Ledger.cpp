/*
 * Keeps, for each output, the stamps of the output and its inputs, and saves them as JSON between
 * builds. An output is current while all its recorded stamps still match.
 */
#include "tools/art/Ledger.h"

#include "tools/common/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace lunko::tools {

Ledger::Ledger(std::filesystem::path file, std::string version, const SourceTree& tree)
    : _file(std::move(file)), _version(std::move(version)), _tree(tree)
{
    try {
        const auto saved = nlohmann::json::parse(readFile(_file));
        if (saved.at("version") == _version)
            saved.at("outputs").get_to(_outputs);
    } catch (const std::exception&) {
        // Without a ledger, everything is made again.
    }
}

bool Ledger::isCurrent(const std::filesystem::path& output) const
{
    const std::lock_guard lock(_mutex);
    const auto entry = _outputs.find(output.string());
    return entry != _outputs.end() && std::ranges::all_of(entry->second, [&](const auto& stamped) {
               const auto& [file, stamp] = stamped;
               // The output is looked at afresh, since a build rewrites it. Inputs go by the
               // tree's first look.
               return stamp == (file == entry->first ? stampOf(file) : _tree.stamp(file));
           });
}

void Ledger::record(const std::filesystem::path& output, const std::set<std::string>& inputs)
{
    // The output must be written before this, as its own stamp is taken here.
    Stamps stamps{{output.string(), stampOf(output)}};
    // An input edited during the build keeps its earlier stamp, so the next build makes the output
    // again.
    for (const std::string& input : inputs)
        stamps.emplace(input, _tree.stamp(input));
    const std::lock_guard lock(_mutex);
    _outputs[output.string()] = std::move(stamps);
}

void Ledger::save() const
{
    const std::lock_guard lock(_mutex);
    writeFile(_file, nlohmann::json{{"version", _version}, {"outputs", _outputs}}.dump());
}

} // namespace lunko::tools
