/*
 * Looks up source files by name across several roots and remembers what it saw. The tree keeps the
 * first stamp of each file and each parsed drawing, under one mutex, so all jobs of a build see
 * the same state. A finder resolves references for one job through those stamps and notes each
 * path it tries.
 */
#include "tools/art/SourceTree.h"

#include "tools/art/SourceError.h"
#include "tools/art/svg/SvgDocument.h"
#include "tools/common/Files.h"

#include <fmt/core.h>

#include <algorithm>

namespace lunko::tools {

namespace fs = std::filesystem;

// It cannot be mistaken for the stamp of a file that is there, since those contain an "@".
constexpr std::string_view MISSING = "missing";

std::string stampOf(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::string(MISSING);
    return fmt::format("{}@{}", size, fs::last_write_time(file, error).time_since_epoch().count());
}

std::vector<SourceFile> SourceTree::list(std::string_view extension) const
{
    std::vector<SourceFile> files;
    for (const fs::path& root : _roots) {
        for (const fs::path& file : findFiles(root, extension)) {
            std::string name = fs::path(file).replace_extension().generic_string();
            // Roots are visited in order, so a name already listed came from an earlier root, or
            // the same one, and stays.
            if (std::ranges::find(files, name, &SourceFile::name) == files.end())
                files.push_back({std::move(name), root / file});
        }
    }
    return files;
}

std::string SourceTree::stamp(const fs::path& file) const
{
    const std::lock_guard lock(_mutex);
    // A new entry starts empty and is filled before the lock is released, so no other thread sees
    // it blank.
    const auto [entry, isNew] = _stamps.try_emplace(file.string());
    if (isNew)
        entry->second = stampOf(file);
    return entry->second;
}

const SvgDocument& SourceTree::svg(const SourceFile& file) const
{
    const std::lock_guard lock(_mutex);
    // Entries are never dropped, so the returned reference lasts as long as the tree. If reading
    // or parsing throws, the entry stays empty and the next call tries again.
    std::shared_ptr<const SvgDocument>& document = _documents[file.path.string()];
    if (!document)
        document = std::make_shared<const SvgDocument>(file.name, file.path.string(), readFile(file.path));
    return *document;
}

std::optional<SourceFile> SourceFinder::find(std::string_view reference, std::string_view extension,
                                             std::string_view from)
{
    if (reference.ends_with(extension))
        reference.remove_suffix(extension.size());
    // From "town/town", the reference "lamp" is tried as "town/lamp" first and then as "lamp".
    if (std::optional<SourceFile> beside = findByName(fs::path(from).parent_path() / reference, extension))
        return beside;
    return findByName(reference, extension);
}

SourceFile SourceFinder::get(std::string_view reference, std::string_view extension, std::string_view from)
{
    if (std::optional<SourceFile> file = find(reference, extension, from))
        return *file;
    std::vector<std::string> names;
    for (const SourceFile& file : _tree.list(extension))
        names.push_back(file.name);
    // The extension is taken off here because the message adds it, whether or not the reference
    // had it.
    const std::string name = fs::path(reference).replace_extension().string();
    throw Mistake(fmt::format("there is no file '{}{}'{}", name, extension, suggestion(name, names)));
}

std::optional<SourceFile> SourceFinder::findByName(const fs::path& name, std::string_view extension)
{
    // Normalising turns "town/../lamp" into "lamp", so one file has one name. What still begins
    // with "../" would leave the root and is not looked for.
    const std::string normal = name.lexically_normal().generic_string();
    if (name.is_absolute() || normal.starts_with("../"))
        return std::nullopt;
    for (const fs::path& root : _tree.roots()) {
        const fs::path file = root / (normal + std::string(extension));
        // Noted before it is known to exist: if a missing file turns up later, in an earlier root
        // for instance, the job's result is out of date.
        _consulted.insert(file.string());
        if (_tree.stamp(file) != MISSING)
            return SourceFile{normal, file};
    }
    return std::nullopt;
}

} // namespace lunko::tools
