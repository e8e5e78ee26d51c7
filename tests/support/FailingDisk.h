#pragma once

#include "runtime/storage/DiskFaults.h"

#include <atomic>
#include <string>

namespace lunko::testing {

/// Storage below one folder on a disk that starts to fail when the test says: each opening of a file to write with one
/// error number, as EROFS for a read-only one, each write with another, as ENOSPC for a full disk, and each sync of a
/// file or a folder, and each close of a file opened to write, with others, as EIO for a broken one, and each deletion
/// with another still, as EROFS again. Until then, and outside the folder, the disk works.
class FailingDisk final : public IDiskFaults {
public:
    /// What fails: the folder and all below it, or the folder itself alone, as when only the sync of its names fails.
    enum class Reach { AllBelow, ItselfOnly };

    /// 0 for none.
    struct Errors {
        int open = 0;
        int write = 0;
        int sync = 0;
        int close = 0;
        int remove = 0;
    };

    /// Installs itself, and fails nothing yet.
    explicit FailingDisk(std::string folder, Reach reach = Reach::AllBelow);
    ~FailingDisk() override;
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    /// From now on.
    void fail(Errors errors);

    int openError(const std::string& path) override { return isBelow(path) ? _open.load() : 0; }
    int writeError(const std::string& path) override { return isBelow(path) ? _write.load() : 0; }
    int syncError(const std::string& path) override { return isBelow(path) ? _sync.load() : 0; }
    int closeError(const std::string& path) override { return isBelow(path) ? _close.load() : 0; }
    int removeError(const std::string& path) override { return isBelow(path) ? _remove.load() : 0; }

private:
    bool isBelow(const std::string& path) const
    {
        return path == _folder || (_reach == Reach::AllBelow && path.starts_with(_folder + '/'));
    }

    std::string _folder;
    Reach _reach;
    // The file queue asks from a thread of its own.
    std::atomic<int> _open = 0;
    std::atomic<int> _write = 0;
    std::atomic<int> _sync = 0;
    std::atomic<int> _close = 0;
    std::atomic<int> _remove = 0;
};

} // namespace lunko::testing
