#pragma once

#include <string>

namespace lunko {

/// Makes storage fail as a disk that is full, broken or read-only does, with the system's own error numbers and
/// messages. Storage asks it before it opens a file to write, before each write and sync, before it closes a file that
/// it wrote, and before it deletes a file or a folder, by native path, from whichever thread does it. A test that fills
/// the disk installs one.
class IDiskFaults {
public:
    virtual ~IDiskFaults() = default;

    /// The error number with which opening the file to write fails, such as EROFS; 0 lets it open.
    virtual int openError(const std::string& path) = 0;
    /// The error number with which writing to the file fails, such as ENOSPC; 0 lets the write go through.
    virtual int writeError(const std::string& path) = 0;
    /// The same for syncing a file or a folder, such as EIO.
    virtual int syncError(const std::string& path) = 0;
    /// The same for closing a file that was opened to write, with which the system may report a write that failed late.
    virtual int closeError(const std::string& path) = 0;
    /// The same for deleting a file or a folder that is there, such as EROFS.
    virtual int removeError(const std::string& path) = 0;

    /// The one that is installed, if any.
    static IDiskFaults* current() { return _installed; }
    /// Replaces it; none for none. Only while no other thread touches the disk.
    static void install(IDiskFaults* faults) { _installed = faults; }

private:
    static inline IDiskFaults* _installed = nullptr;
};

} // namespace lunko
