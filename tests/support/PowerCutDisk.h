#pragma once

#include "runtime/storage/DiskListener.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lunko::testing {

/// Follows what storage does below one folder and tells, for any moment of the run, what a disk would hold had the
/// power gone off then: what the files held when they were last synced, and nothing written since. A file that was
/// never synced is empty.
class PowerCutDisk final : public IDiskListener {
public:
    /// Which names survive the cut.
    enum class Names {
        /// Only those that a sync of their folder has made lasting: a file made or renamed since is gone again, and
        /// one deleted since is back.
        Synced,
        /// Every name as it stands, as when the file system had written its folders back of its own accord but not
        /// yet the data of the files.
        AheadOfData,
    };

    /// Files by paths relative to the folder, with their bytes, none for none. Two that hold the same bytes for the
    /// same path are mostly one.
    using Files = std::map<std::string, std::shared_ptr<const std::string>>;

    /// Listens from now on, until `stopListening`. What the folder holds now is taken to be on the disk for good.
    explicit PowerCutDisk(std::string folder);
    ~PowerCutDisk() override { stopListening(); }
    PowerCutDisk(const PowerCutDisk&) = delete;
    PowerCutDisk& operator=(const PowerCutDisk&) = delete;

    /// The run to cut through is over.
    void stopListening();

    /// How many changes it has heard: a cut can come before each, and after the last.
    std::size_t changeCount() const { return _changes.size(); }
    /// A line that names the change, for a failure's message.
    std::string describe(std::size_t change) const;

    /// The changes before which a cut leaves other files than a cut one change earlier, and the end of the run.
    std::vector<std::size_t> distinctCuts(Names names) const;
    /// The changes to a path, or of a file renamed to it, relative to the folder.
    std::vector<std::size_t> changesAt(const std::string& path) const;
    /// What a cut before that change would leave.
    Files filesAfterCut(std::size_t change, Names names) const;
    /// Empties the folder and fills it with those files.
    void layOut(const Files& files) const;
    /// What each save put in place at that path, a file written aside and renamed over it, by the change that renamed
    /// it; the first entry, at change 0, is what the path held at the start, if anything.
    std::vector<std::pair<std::size_t, std::string>> savesAt(const std::string& path) const;

    void opened(const std::string& path, bool isEmptied) override;
    void synced(const std::string& path) override;
    void renamed(const std::string& from, const std::string& to) override;
    void removed(const std::string& path) override;
    void folderSynced(const std::string& path) override;

private:
    struct Change {
        enum class Kind { Opened, Synced, Renamed, Removed, FolderSynced } kind;
        std::string path;
        std::string to;
        bool isEmptied = false;
        /// What a synced file held.
        std::shared_ptr<const std::string> bytes;
    };

    /// Plays the changes before `end` on a disk as the folder was at the start, and calls `cut` before each.
    class Disk;
    void replay(std::size_t end, const std::function<void(std::size_t change, const Disk& disk)>& cut) const;
    /// Relative to the folder; none outside it.
    std::optional<std::string> relative(const std::string& path) const;
    void hear(Change change);

    std::string _folder;
    Files _atStart;
    std::vector<Change> _changes;
};

} // namespace lunko::testing
