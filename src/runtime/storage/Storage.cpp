/*
 * Resolves relative paths to native ones under a root, and makes changes there that last.
 * `nativePath` is the gate: the methods that take a relative path go through it, and it throws for
 * one that leaves the root. A renaming or deletion keeps a fixed order: the change, the check for
 * an error, word to the disk listener, then the sync of the parent folder. So the listener hears
 * of a change even when its sync fails. `save` and `setAside` both build on `rename`.
 */
#include "runtime/storage/Storage.h"

#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/storage/DiskFaults.h"
#include "runtime/storage/DiskListener.h"

#include <exception>
#include <filesystem>

namespace lunko {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_SCHEME = "file://";

// "/data/" has no file name, so its parent "/data" is taken; "/" is its own parent and stays as it
// is.
std::string withoutTrailingSlash(const fs::path& path)
{
    return (path.has_filename() ? path : path.parent_path()).string();
}

void check(const std::error_code& error, std::string_view action, const std::string& path)
{
    if (error)
        throw IoError("Cannot " + std::string(action) + ' ' + path + ": " + error.message());
}

/// Whether a relative path is in its lexical normal form already, but for a trailing slash: no component of it is
/// empty, "." or "..".
bool isNormalRelative(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
        return false;
    // Just one slash is dropped: "a/b/" passes as "a/b", while "a//" still ends in an empty
    // component and is refused.
    if (path.back() == '/')
        path.remove_suffix(1);
    for (;;) {
        const std::size_t end = path.find('/');
        const std::string_view component = path.substr(0, end);
        if (component.empty() || component == "." || component == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        path.remove_prefix(end + 1);
    }
}

/// Tells the listener, if any, of a change that has been made.
template <class Change>
void tell(Change change)
{
    if (IDiskListener* listener = IDiskListener::current())
        change(*listener);
}

std::string folderOf(const std::string& nativePath)
{
    return fs::path(nativePath).parent_path().string();
}

/// The error with which the installed faults, if any, fail the deletion of what is at the path.
std::error_code faultOfRemoving(const std::string& nativePath)
{
    std::error_code meansAbsent;
    IDiskFaults* faults = IDiskFaults::current();
    const int number = faults ? faults->removeError(nativePath) : 0;
    // A fault applies only to what exists, so a missing path takes its usual course.
    // `symlink_status` does not follow a link, so one that leads nowhere still counts as existing.
    if (number == 0 || !fs::exists(fs::symlink_status(nativePath, meansAbsent)))
        return {};
    return {number, std::generic_category()};
}

} // namespace

Storage::Storage(const std::string& rootDirectory)
    : _root(withoutTrailingSlash((fs::current_path() / rootDirectory).lexically_normal()))
{}

std::string Storage::nativePath(std::string_view path) const
{
    // Every file of a download passes here several times, and most paths are plain.
    if (isNormalRelative(path)) {
        std::string native = _root;
        // The root may be "/", which has its slash already.
        if (!native.ends_with('/'))
            native += '/';
        native += path;
        if (native.ends_with('/'))
            native.pop_back();
        return native;
    }
    // "a/../b" becomes "b" and is let through, while "a/../../b" becomes "../b" and is refused. A
    // normal relative path can hold ".." only at its front, so checking the first component is
    // enough.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || path.find('\0') != std::string_view::npos ||
        (!relative.empty() && *relative.begin() == ".."))
        throw IoError("The path " + std::string(path) + " leaves the storage directory");
    return withoutTrailingSlash((_root / relative).lexically_normal());
}

std::string Storage::url(std::string_view path) const
{
    return std::string(FILE_SCHEME) + nativePath(path);
}

std::string Storage::nativePathOf(std::string_view urlOrPath)
{
    return std::string(urlOrPath.substr(urlOrPath.starts_with(FILE_SCHEME) ? FILE_SCHEME.size() : 0));
}

bool Storage::exists(std::string_view path) const
{
    std::error_code meansAbsent;
    return fs::exists(nativePath(path), meansAbsent);
}

Bytes Storage::read(std::string_view path) const
{
    FileStream file(nativePath(path), FileStream::Mode::Read);
    return file.read(file.bytesAvailable());
}

FileStream Storage::open(std::string_view path, FileStream::Mode mode)
{
    return {nativePath(path), mode};
}

void Storage::save(std::string_view path, std::string_view bytes, FileStream::Access access)
{
    const std::string aside = std::string(path) + ".saving";
    const std::string nativeAside = nativePath(aside);
    std::error_code ignored;
    // The sync must come before the renaming; otherwise a loss of power could leave the new name
    // on a file whose bytes never reached the disk.
    try {
        FileStream file(nativeAside, FileStream::Mode::Write, access);
        file.write(bytes);
        file.sync();
        file.close();
        rename(aside, path);
    } catch (const IoError&) {
        // Once the renaming has been done, nothing is left here to delete. The test for a regular
        // file spares a directory of that name, which `remove` would delete when empty. Errors of
        // this cleanup are dropped, so that the caller gets the first one.
        if (fs::is_regular_file(nativeAside, ignored))
            fs::remove(nativeAside, ignored);
        throw;
    }
}

void Storage::rename(std::string_view from, std::string_view to)
{
    const std::string source = nativePath(from);
    const std::string target = nativePath(to);
    std::error_code error;
    fs::rename(source, target, error);
    check(error, "replace", target);
    tell([&](IDiskListener& listener) { listener.renamed(source, target); });
    // The new name is in place from here on, so a failure gets its own type to tell the caller so.
    try {
        FileStream::syncFolder(folderOf(target));
    } catch (const IoError& error) {
        throw UnsyncedError(error.what());
    }
}

void Storage::removeFile(std::string_view path)
{
    const std::string file = nativePath(path);
    std::error_code error = faultOfRemoving(file);
    // `remove` returns false without an error when nothing was there, and that is turned into an
    // error here. An error from the installed faults skips the deletion.
    if (!error && !fs::remove(file, error) && !error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    check(error, "delete", file);
    tell([&](IDiskListener& listener) { listener.removed(file); });
    FileStream::syncFolder(folderOf(file));
}

void Storage::removeDirectory(std::string_view path)
{
    const std::string directory = nativePath(path);
    std::error_code error = faultOfRemoving(directory);
    const auto removedCount = error ? 0 : fs::remove_all(directory, error);
    check(error, "delete", directory);
    // Nothing was there, so there is no change to tell or to sync.
    if (removedCount == 0)
        return;
    tell([&](IDiskListener& listener) { listener.removed(directory); });
    FileStream::syncFolder(folderOf(directory));
}

void Storage::syncDirectory(std::string_view path, std::vector<std::string>& unsynced) const
{
    const std::string directory = nativePath(path);
    std::exception_ptr firstFailure;
    // Keeps the first failure and carries on, so that one bad file does not hold back the sync of
    // the others.
    const auto attempt = [&](const auto& sync) {
        try {
            sync();
        } catch (const IoError&) {
            if (!firstFailure)
                firstFailure = std::current_exception();
            return false;
        }
        return true;
    };
    std::error_code error;
    for (fs::recursive_directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string native = entry->path().string();
        // An empty file, such as a marker, has nothing to sync but its name, which the sync of its folder keeps.
        if (entry->is_directory(error))
            attempt([&] { FileStream::syncFolder(native); });
        else if (entry->is_regular_file(error) && entry->file_size(error) > 0 &&
                 !attempt([&] { FileStream(native, FileStream::Mode::Read).sync(); }))
            unsynced.push_back(entry->path().lexically_relative(_root).string());
    }
    check(error, "sync", directory);
    // The directory itself, and each that holds it up to the root, since any of them may have been made meanwhile.
    for (fs::path folder = directory;; folder = folder.parent_path()) {
        attempt([&] { FileStream::syncFolder(folder.string()); });
        // The directory's path begins with the root, so its length alone shows when the root is
        // reached: with the root "/data" and the path "a/b", the loop syncs "/data/a/b", "/data/a"
        // and "/data".
        if (folder.string().size() <= _root.size())
            break;
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void Storage::setAside(std::string_view path)
{
    try {
        rename(path, std::string(path) + ".unreadable");
    } catch (const IoError& error) {
        // Not thrown on, so that a caller such as `KeyValueStore::load` can continue.
        runtime().writeConsole(error.what());
    }
}

} // namespace lunko
