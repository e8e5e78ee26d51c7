#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lunko::tools {

class SvgDocument;

struct SourceFile {
    std::string name; ///< From its root, without the extension: "town/town".
    std::filesystem::path path;
};

/// Changes whenever the file does, or comes or goes.
std::string stampOf(const std::filesystem::path& file);

/// The sources below one or more folders, seen as one tree; where two hold the same name, the first counts.
/// It looks at each file once, so it is the picture of a moment. Threads may share it.
class SourceTree {
public:
    explicit SourceTree(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {}

    const std::vector<std::filesystem::path>& roots() const { return _roots; }
    std::vector<SourceFile> list(std::string_view extension) const;
    /// The file's stamp when it was first looked at.
    std::string stamp(const std::filesystem::path& file) const;
    const SvgDocument& svg(const SourceFile& file) const;

private:
    std::vector<std::filesystem::path> _roots;
    mutable std::mutex _mutex;
    mutable std::map<std::string, std::string> _stamps;
    mutable std::map<std::string, std::shared_ptr<const SvgDocument>> _documents;
};

/// One job's way to the sources. It notes each file that the job looked for, found or not: the job's result holds
/// for as long as none of those changes.
class SourceFinder {
public:
    explicit SourceFinder(const SourceTree& tree) : _tree(tree) {}

    /// Looks beside the source named `from`, then from the roots. `reference` may end in the extension or not.
    std::optional<SourceFile> find(std::string_view reference, std::string_view extension, std::string_view from = "");
    /// The same, but throws a `Mistake` when there is none.
    SourceFile get(std::string_view reference, std::string_view extension, std::string_view from = "");

    const SourceTree& tree() const { return _tree; }
    const std::set<std::string>& consulted() const { return _consulted; }

private:
    std::optional<SourceFile> findByName(const std::filesystem::path& name, std::string_view extension);

    const SourceTree& _tree;
    std::set<std::string> _consulted;
};

} // namespace lunko::tools
