/*
 * Records the changes that storage makes below a folder and rebuilds from them what a power cut at
 * any point would leave. Each reported change passes through hear, which makes its path relative
 * and, for a sync, keeps the bytes the file holds at that moment. The queries replay the list on a
 * model disk that begins with the files read at construction, so they leave the real folder alone;
 * layOut then writes a chosen result there. Change numbers are indices into that list, and a cut
 * at n has changes 0 to n - 1 behind it.
 */
#include "support/PowerCutDisk.h"

#include "runtime/core/Error.h"
#include "tools/common/Files.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace lunko::testing {
namespace fs = std::filesystem;

/// The disk as a run of changes leaves it, names and data apart.
class PowerCutDisk::Disk {
public:
    // Node 0 is the root. The files given count as fully synced, so their bytes go into both
    // states, and the names are copied only after all the nodes exist.
    explicit Disk(const PowerCutDisk::Files& files) : _nodes(1, Node{.isFolder = true})
    {
        for (const auto& [path, bytes] : files) {
            Node& folder = make(parentOf(path), true);
            Node& file = _nodes[add(folder, nameOf(path), false)];
            file.syncedBytes = file.aheadBytes = bytes;
        }
        for (Node& node : _nodes)
            node.syncedNames = node.names;
    }

    // The synced bytes stay as they are even when the file is emptied, since the emptying itself
    // has not been synced. Only the state with names ahead of data loses the content.
    void open(const std::string& path, bool isEmptied)
    {
        Node& file = make(path, false);
        if (isEmptied)
            file.aheadBytes.reset();
    }
    void sync(const std::string& path, const std::shared_ptr<const std::string>& bytes)
    {
        Node& file = _nodes[find(path)];
        file.syncedBytes = file.aheadBytes = bytes;
    }
    void rename(const std::string& from, const std::string& to)
    {
        Node& source = _nodes[find(parentOf(from))];
        // Only the name moves; the node and its bytes stay. If "new" is renamed over "save"
        // without a folder sync, the synced names still lead "save" to its old node and old bytes.
        const auto moved = source.names.extract(nameOf(from));
        if (moved.empty())
            throw Error("Nothing was there to rename: " + from);
        _nodes[find(parentOf(to))].names[nameOf(to)] = moved.mapped();
    }
    // The node itself remains, so that a cut before the next folder sync can bring the file back
    // through the synced names.
    void remove(const std::string& path) { _nodes[find(parentOf(path))].names.erase(nameOf(path)); }
    void syncFolder(const std::string& path)
    {
        Node& folder = _nodes[find(path)];
        folder.syncedNames = folder.names;
    }

    PowerCutDisk::Files files(PowerCutDisk::Names kept) const
    {
        PowerCutDisk::Files files;
        const std::function<void(const Node&, const std::string&)> walk = [&](const Node& folder,
                                                                              const std::string& prefix) {
            // One choice governs both names and bytes: synced names go with synced bytes, current
            // names with the bytes left by the last sync or emptying. Folders show up only through
            // the files in them.
            const bool isSynced = kept == PowerCutDisk::Names::Synced;
            for (const auto& [name, index] : isSynced ? folder.syncedNames : folder.names) {
                const Node& node = _nodes[index];
                if (node.isFolder)
                    walk(node, prefix + name + '/');
                else
                    files[prefix + name] = isSynced ? node.syncedBytes : node.aheadBytes;
            }
        };
        walk(_nodes.front(), "");
        return files;
    }

private:
    /// A file or a folder of the disk, which names point to.
    struct Node {
        // Never changes once the node is made.
        bool isFolder = false;
        /// Of a file: what it held when last synced, none when never; and what is left when the file system has written
        /// back its sizes but no data, which is nothing after the file has been emptied.
        std::shared_ptr<const std::string> syncedBytes;
        std::shared_ptr<const std::string> aheadBytes;
        /// Of a folder: its names as they stand, and as they were when it was last synced.
        std::map<std::string, std::size_t> names;
        // Indices into the node list. They stay valid as it grows, because nodes are never erased,
        // and two names may lead to the same node, one current and one synced.
        std::map<std::string, std::size_t> syncedNames;
    };

    static std::string parentOf(const std::string& path)
    {
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? "" : path.substr(0, slash);
    }
    // Without a slash, rfind gives npos, and npos + 1 wraps round to 0, so the whole path is the
    // name.
    static std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    std::size_t add(Node& folder, const std::string& name, bool isFolder)
    {
        // A name that is already there keeps its node, so opening an existing file again preserves
        // its synced bytes.
        if (const auto found = folder.names.find(name); found != folder.names.end())
            return found->second;
        const std::size_t index = _nodes.size();
        folder.names[name] = index;
        // The reference to the folder is dead from here on.
        _nodes.push_back({.isFolder = isFolder});
        return index;
    }

    /// Makes what is missing along the path, as opening a file to be written does.
    Node& make(const std::string& path, bool isFolder)
    {
        // For "a/b", the first pass takes "a" as a folder and the second takes "b" as the last
        // part; begin then becomes 4, past the size of 3, and the loop ends. An empty path gives
        // the root.
        std::size_t index = 0;
        for (std::size_t begin = 0; !path.empty() && begin <= path.size();) {
            const std::size_t end = std::min(path.find('/', begin), path.size());
            const bool isLast = end == path.size();
            index = add(_nodes[index], path.substr(begin, end - begin), !isLast || isFolder);
            begin = end + 1;
        }
        return _nodes[index];
    }

    // Walks the current names as make does, but throws on a missing part instead of adding it, so
    // a replay that does not fit the starting files is noticed.
    std::size_t find(const std::string& path) const
    {
        std::size_t index = 0;
        for (std::size_t begin = 0; !path.empty() && begin <= path.size();) {
            const std::size_t end = std::min(path.find('/', begin), path.size());
            const auto found = _nodes[index].names.find(path.substr(begin, end - begin));
            if (found == _nodes[index].names.end())
                throw Error("The disk holds no " + path);
            index = found->second;
            begin = end + 1;
        }
        return index;
    }

    std::vector<Node> _nodes;
};

namespace {

PowerCutDisk::Files readFiles(const fs::path& folder)
{
    PowerCutDisk::Files files;
    for (const fs::path& file : tools::findFiles(folder, ""))
        files[file.string()] = std::make_shared<const std::string>(tools::readFile(folder / file));
    return files;
}

} // namespace

// The folder is declared before the starting files, which are read from it during initialisation.
// Listening begins only after that, so the recorded changes apply on top of that state. The path
// must have no slash at its end, since relative adds one.
PowerCutDisk::PowerCutDisk(std::string folder) : _folder(std::move(folder)), _atStart(readFiles(_folder))
{
    IDiskListener::listen(this);
}

void PowerCutDisk::stopListening()
{
    // Another listener may have taken over since; that one is left in place.
    if (IDiskListener::current() == this)
        IDiskListener::listen(nullptr);
}

std::string PowerCutDisk::describe(std::size_t change) const
{
    if (change >= _changes.size())
        return "after the last change";
    // In the order of Change::Kind, whose value is the index; a new kind needs its text at the
    // same place.
    static constexpr const char* KINDS[] = {"opening", "sync", "rename", "deletion", "sync of the folder"};
    const Change& heard = _changes[change];
    return "before the " + std::string(KINDS[static_cast<int>(heard.kind)]) + " of '" + heard.path + "'" +
           (heard.to.empty() ? "" : " to '" + heard.to + "'");
}

// Calls cut end + 1 times: with end at 2, before change 0, before change 1, and once more with
// both applied. The end must not exceed the number of changes.
void PowerCutDisk::replay(std::size_t end, const std::function<void(std::size_t, const Disk&)>& cut) const
{
    Disk disk(_atStart);
    for (std::size_t index = 0; index <= end; ++index) {
        cut(index, disk);
        if (index == end)
            break;
        const Change& heard = _changes[index];
        switch (heard.kind) {
        case Change::Kind::Opened: disk.open(heard.path, heard.isEmptied); break;
        case Change::Kind::Synced: disk.sync(heard.path, heard.bytes); break;
        case Change::Kind::Renamed: disk.rename(heard.path, heard.to); break;
        case Change::Kind::Removed: disk.remove(heard.path); break;
        case Change::Kind::FolderSynced: disk.syncFolder(heard.path); break;
        }
    }
}

std::vector<std::size_t> PowerCutDisk::distinctCuts(Names names) const
{
    std::vector<std::size_t> cuts;
    std::optional<Files> last;
    replay(_changes.size(), [&](std::size_t change, const Disk& disk) {
        Files files = disk.files(names);
        // Compares the pointers to the bytes, not the bytes, which is why hear shares equal
        // content. Cut 0 is always in. If an empty folder sees a new file opened, synced and its
        // folder synced, synced names give cuts 0 and 3, while names ahead of data give 0, 1 and
        // 2.
        if (files != last)
            cuts.push_back(change);
        last = std::move(files);
    });
    return cuts;
}

std::vector<std::size_t> PowerCutDisk::changesAt(const std::string& path) const
{
    std::vector<std::size_t> changes;
    for (std::size_t index = 0; index < _changes.size(); ++index)
        if (_changes[index].path == path || _changes[index].to == path)
            changes.push_back(index);
    return changes;
}

PowerCutDisk::Files PowerCutDisk::filesAfterCut(std::size_t change, Names names) const
{
    Files files;
    replay(change, [&](std::size_t index, const Disk& disk) {
        if (index == change)
            files = disk.files(names);
    });
    return files;
}

void PowerCutDisk::layOut(const Files& files) const
{
    // Whatever the folder held is lost, including files that are not in the map. A file with no
    // bytes is written as an empty one.
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    for (const auto& [path, bytes] : files)
        tools::writeFile(fs::path(_folder) / path, bytes ? *bytes : "");
}

std::vector<std::pair<std::size_t, std::string>> PowerCutDisk::savesAt(const std::string& path) const
{
    std::vector<std::pair<std::size_t, std::string>> saves;
    if (const auto start = _atStart.find(path); start != _atStart.end())
        saves.emplace_back(0, *start->second);
    std::map<std::string, std::shared_ptr<const std::string>> lastSynced;
    for (std::size_t index = 0; index < _changes.size(); ++index) {
        const Change& heard = _changes[index];
        // The bytes are remembered under the path that was synced, so a rename finds what its
        // source last held. A source never synced yields a null pointer and no entry. With a sync
        // at change 1 and the rename at 2, the entry carries 2, and the name is in place for cuts
        // from 3 on.
        if (heard.kind == Change::Kind::Synced)
            lastSynced[heard.path] = heard.bytes;
        else if (heard.kind == Change::Kind::Renamed && heard.to == path && lastSynced[heard.path])
            saves.emplace_back(index, *lastSynced[heard.path]);
    }
    return saves;
}

void PowerCutDisk::opened(const std::string& path, bool isEmptied)
{
    hear({.kind = Change::Kind::Opened, .path = path, .isEmptied = isEmptied});
}

void PowerCutDisk::synced(const std::string& path)
{
    hear({.kind = Change::Kind::Synced, .path = path});
}

void PowerCutDisk::renamed(const std::string& from, const std::string& to)
{
    hear({.kind = Change::Kind::Renamed, .path = from, .to = to});
}

void PowerCutDisk::removed(const std::string& path)
{
    hear({.kind = Change::Kind::Removed, .path = path});
}

void PowerCutDisk::folderSynced(const std::string& path)
{
    hear({.kind = Change::Kind::FolderSynced, .path = path});
}

std::optional<std::string> PowerCutDisk::relative(const std::string& path) const
{
    // The folder itself becomes the empty path, which the model disk takes as its root. The slash
    // in the next test keeps a neighbour such as "data2" from passing as part of "data".
    if (path == _folder)
        return "";
    if (!path.starts_with(_folder + '/'))
        return std::nullopt;
    return path.substr(_folder.size() + 1);
}

void PowerCutDisk::hear(Change change)
{
    const std::optional<std::string> path = relative(change.path);
    if (!path)
        return;
    if (change.kind == Change::Kind::Synced) {
        // Has to happen now, because later writes would change the file, and while the path is
        // still the real one.
        const std::string bytes = tools::readFile(change.path);
        // A file synced again unchanged shares its bytes.
        const auto last = std::find_if(_changes.rbegin(), _changes.rend(),
                                       [&](const Change& earlier) { return earlier.bytes && *earlier.bytes == bytes; });
        change.bytes = last != _changes.rend() ? last->bytes : std::make_shared<const std::string>(bytes);
    }
    change.path = *path;
    if (!change.to.empty())
        change.to = relative(change.to).value_or(change.to);
    _changes.push_back(std::move(change));
}

} // namespace lunko::testing
