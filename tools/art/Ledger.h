#pragma once

#include "tools/art/SourceTree.h"

namespace lunko::tools {

/// Remembers, from one build to the next, which files each output was made from. Threads may share it.
class Ledger {
public:
    /// What the file holds counts only if it was saved with the same `version`.
    Ledger(std::filesystem::path file, std::string version, const SourceTree& tree);

    /// Whether neither the output nor anything that it was made from has changed.
    bool isCurrent(const std::filesystem::path& output) const;
    void record(const std::filesystem::path& output, const std::set<std::string>& inputs);
    void save() const;

private:
    using Stamps = std::map<std::string, std::string>;

    std::filesystem::path _file;
    std::string _version;
    const SourceTree& _tree;
    mutable std::mutex _mutex;
    std::map<std::string, Stamps> _outputs;
};

} // namespace lunko::tools
