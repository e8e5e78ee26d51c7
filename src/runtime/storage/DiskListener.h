#pragma once

#include <string>

namespace lunko {

/// Hears of each change that storage makes to the disk, by native path, as it is made and from whichever thread makes
/// it. A test that cuts the power listens, to know what the disk would still hold: only what has been synced.
class IDiskListener {
public:
    virtual ~IDiskListener() = default;

    /// A file was opened to be written: made with its folders if it was missing, and emptied unless it is added to.
    virtual void opened(const std::string& path, bool isEmptied) = 0;
    /// What the file holds would survive a loss of power.
    virtual void synced(const std::string& path) = 0;
    virtual void renamed(const std::string& from, const std::string& to) = 0;
    /// A file, or a folder with all that it held.
    virtual void removed(const std::string& path) = 0;
    /// The names in the folder, as they are now, would survive a loss of power.
    virtual void folderSynced(const std::string& path) = 0;

    /// The one that hears, if any.
    static IDiskListener* current();
    /// Replaces it; none for none. Only while no other thread touches the disk.
    static void listen(IDiskListener* listener);
};

} // namespace lunko
