// Records what a program asks of the disk, as the system receives it: each sync of a file's bytes or of a folder's
// names, each rename, and each file opened to be made or emptied. Each call that succeeds appends a line to the file
// that LUNKO_DISK_CALLS names: "call thread path", or "rename thread from<TAB>to". The paths of open files are those
// that the system gives for them. Preload it; without the variable, the calls are only passed on.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

template <class Function>
Function* following(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

using Open = int(const char*, int, ...);

int record()
{
    static const int file = [] {
        const char* path = std::getenv("LUNKO_DISK_CALLS");
        return path ? following<Open>("open")(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

/// One write, so that the lines of several threads never mix.
void note(const char* call, const char* path, const char* secondPath = nullptr)
{
    if (record() < 0)
        return;
    char line[2 * PATH_MAX + 64];
    const int length = std::snprintf(line, sizeof line, "%s %ld %s%s%s\n", call, syscall(SYS_gettid), path,
                                     secondPath ? "\t" : "", secondPath ? secondPath : "");
    if (length > 0 && length < int(sizeof line))
        static_cast<void>(write(record(), line, length));
}

void noteDescriptor(const char* call, int descriptor)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[PATH_MAX];
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return;
    path[length] = '\0';
    note(call, path);
}

int noteSynced(const char* call, int descriptor, int result)
{
    if (result == 0)
        noteDescriptor(call, descriptor);
    return result;
}

int noteMade(int descriptor, int flags)
{
    if (descriptor >= 0 && (flags & (O_CREAT | O_TRUNC)) != 0)
        noteDescriptor("make", descriptor);
    return descriptor;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;
}

} // namespace

extern "C" {

int fdatasync(int descriptor)
{
    static auto* const system = following<int(int)>("fdatasync");
    return noteSynced("fdatasync", descriptor, system(descriptor));
}

int fsync(int descriptor)
{
    static auto* const system = following<int(int)>("fsync");
    return noteSynced("fsync", descriptor, system(descriptor));
}

int rename(const char* from, const char* to)
{
    static auto* const system = following<int(const char*, const char*)>("rename");
    const int result = system(from, to);
    if (result == 0)
        note("rename", from, to);
    return result;
}

int open(const char* path, int flags, ...)
{
    static auto* const system = following<Open>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return noteMade(system(path, flags, mode), flags);
}

/// The same on a system whose files all have 64-bit sizes, where a program may have been built to call it.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

} // extern "C"
