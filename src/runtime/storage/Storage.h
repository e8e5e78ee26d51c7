#pragma once

#include "runtime/storage/FileStream.h"

#include <string>
#include <string_view>
#include <vector>

namespace lunko {

/// The files below one directory, by relative paths with "/" between their parts. Every failure throws IoError, and so
/// does a path that would leave the directory.
class Storage {
public:
    explicit Storage(const std::string& rootDirectory);

    /// The absolute path, never ending in "/".
    std::string nativePath(std::string_view path) const;
    /// A "file://" URL, as sounds and videos take it. The path in it is not escaped.
    std::string url(std::string_view path) const;
    /// The native path of such a URL; a native path comes back as it is.
    static std::string nativePathOf(std::string_view urlOrPath);

    /// A file or a directory.
    bool exists(std::string_view path) const;
    Bytes read(std::string_view path) const;
    FileStream open(std::string_view path, FileStream::Mode mode);

    /// Writes aside, syncs and renames into place, so that a failure or a loss of power leaves the old file whole. It
    /// throws UnsyncedError when only the last step, the sync of the renaming, fails: the new file is then in place.
    void save(std::string_view path, std::string_view bytes, FileStream::Access access = FileStream::Access::Everyone);
    /// Replaces what is at `to`. Returns once the new name would survive a loss of power; what the file holds is the
    /// caller's to sync. When the new name is in place but its folder cannot be synced, it throws UnsyncedError.
    void rename(std::string_view from, std::string_view to);
    /// A missing file is a failure. Returns once the deletion would survive a loss of power.
    void removeFile(std::string_view path);
    /// With all that it holds; a missing directory is none. Returns once the deletion would survive a loss of power.
    void removeDirectory(std::string_view path);
    /// Returns once every file and folder below the directory, and the directory itself, would survive a loss of
    /// power, also when it was made since. It touches nothing but the disk, so that a job of the file queue can call
    /// it. A file whose bytes cannot be synced is added to `unsynced`, by its relative path, and the others are synced
    /// all the same before the first failure is thrown: the system may have dropped the bytes that it failed to write,
    /// so that a later sync of the file that succeeds vouches for nothing.
    void syncDirectory(std::string_view path, std::vector<std::string>& unsynced) const;
    /// Moves a file that cannot be read out of the way, so that it reads as absent, and keeps it beside as
    /// `path` + ".unreadable" in place of one set aside before. A failure only goes to the console.
    void setAside(std::string_view path);

private:
    std::string _root;
};

} // namespace lunko
