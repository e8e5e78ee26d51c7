/*
 * Wraps a POSIX file descriptor and turns failed system calls into an IoError whose text comes
 * from errno. Installed faults put their own number into errno, so that they take the same way out
 * as real failures. The disk listener is told only after an open for writing or a sync has
 * succeeded. Moving from a stream or closing it leaves -1 as its descriptor, so that none is
 * closed twice.
 */
#include "runtime/storage/FileStream.h"

#include "runtime/core/Error.h"
#include "runtime/storage/DiskFaults.h"
#include "runtime/storage/DiskListener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

namespace lunko {
namespace {

/// Whether the installed faults, if any, fail the operation on that path; if so, errno tells how.
bool isFaulted(int (IDiskFaults::*error)(const std::string&), const std::string& path)
{
    IDiskFaults* faults = IDiskFaults::current();
    const int number = faults ? (faults->*error)(path) : 0;
    if (number != 0)
        errno = number;
    return number != 0;
}

} // namespace

FileStream::FileStream(std::string nativePath, Mode mode, Access access)
    : _path(std::move(nativePath)), _isWriting(mode != Mode::Read)
{
    const int flags = mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    // These count only when the file is created, less what the umask removes; an existing file
    // keeps its own.
    const mode_t permissions = access == Access::OwnerOnly ? 0600 : 0666;
    if (_isWriting && isFaulted(&IDiskFaults::openError, _path))
        fail("open");
    // O_CLOEXEC keeps the descriptor from programs that this process executes.
    _descriptor = ::open(_path.c_str(), flags | O_CLOEXEC, permissions);
    if (_descriptor < 0 && errno == ENOENT && mode != Mode::Read) {
        // The folders are made only when they are missing, which is seldom.
        std::error_code reportedByOpen;
        // The error code keeps this from throwing; if the folders cannot be made, the second open
        // fails and sets errno for the message.
        std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), reportedByOpen);
        _descriptor = ::open(_path.c_str(), flags | O_CLOEXEC, permissions);
    }
    if (_descriptor < 0)
        fail("open");
    if (IDiskListener* listener = IDiskListener::current(); listener && mode != Mode::Read)
        listener->opened(_path, mode == Mode::Write);
}

FileStream::FileStream(FileStream&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)), _isWriting(other._isWriting)
{}

// By the swap, the old descriptor goes to the other stream, which closes it when destroyed.
FileStream& FileStream::operator=(FileStream&& other) noexcept
{
    std::swap(_path, other._path);
    std::swap(_descriptor, other._descriptor);
    std::swap(_isWriting, other._isWriting);
    return *this;
}

// A destructor cannot report a failed close; a writer that must know calls close first.
FileStream::~FileStream()
{
    if (isOpen())
        ::close(_descriptor);
}

std::uint64_t FileStream::bytesAvailable() const
{
    struct stat status {};
    // Moving by 0 only asks for the position, and fails on what cannot seek, such as a pipe.
    const off_t position = ::lseek(_descriptor, 0, SEEK_CUR);
    if (position < 0 || ::fstat(_descriptor, &status) != 0)
        fail("measure");
    if (S_ISDIR(status.st_mode))
        throw IoError(_path + " is a directory");
    // Size 100 at position 30 gives 70. A position past the end gives 0, where a negative
    // difference would wrap to a huge unsigned number.
    return std::max<off_t>(status.st_size - position, 0);
}

Bytes FileStream::read(std::size_t count)
{
    Bytes bytes(count, '\0');
    std::size_t filled = 0;
    // One call may give less than asked, or be interrupted by a signal with EINTR, so it goes on
    // until count is reached or the file ends; then the result is shorter.
    while (filled < count) {
        const ssize_t got = ::read(_descriptor, bytes.data() + filled, count - filled);
        if (got == 0)
            break;
        if (got > 0)
            filled += got;
        else if (errno != EINTR)
            fail("read");
    }
    bytes.resize(filled);
    return bytes;
}

void FileStream::write(std::string_view bytes)
{
    if (!bytes.empty() && isFaulted(&IDiskFaults::writeError, _path))
        fail("write");
    // The system may take only a part: if 4 of 10 bytes are written, the next round offers the
    // other 6.
    while (!bytes.empty()) {
        const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            fail("write");
    }
}

void FileStream::sync()
{
    // A fault is asked for first, and then no real sync happens. fdatasync leaves out metadata
    // that is not needed to read the data back, such as the modification time.
    if (isFaulted(&IDiskFaults::syncError, _path) || ::fdatasync(_descriptor) != 0)
        fail("write");
    if (IDiskListener* listener = IDiskListener::current())
        listener->synced(_path);
}

void FileStream::syncFolder(const std::string& nativePath)
{
    // Held in a stream, so that the descriptor is closed on each way out, also when fail throws.
    FileStream folder;
    folder._path = nativePath;
    folder._descriptor = ::open(nativePath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder._descriptor < 0 || isFaulted(&IDiskFaults::syncError, nativePath) || ::fsync(folder._descriptor) != 0)
        folder.fail("sync");
    if (IDiskListener* listener = IDiskListener::current())
        listener->folderSynced(nativePath);
}

void FileStream::close()
{
    if (!isOpen())
        return;
    // The descriptor is given up even if closing fails, since its number may by then belong to
    // another file. The real close comes before the fault, so a fault leaks nothing.
    const bool isFailed = ::close(std::exchange(_descriptor, -1)) != 0;
    if ((_isWriting && isFaulted(&IDiskFaults::closeError, _path)) || isFailed)
        fail("close");
}

void FileStream::fail(std::string_view action) const
{
    // Read before the message is put together, as that may change errno.
    const std::string reason = std::generic_category().message(errno);
    throw IoError("Cannot " + std::string(action) + ' ' + _path + ": " + reason);
}

} // namespace lunko
